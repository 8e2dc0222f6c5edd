% es: Coches y conductores, con corte: conduce/1 se queda con la primera respuesta.
% en: Cars and drivers, with a cut: conduce/1 keeps the first answer.
% Quien tiene coche y quien esta apto para conducir.
coche(ana).
coche(luis).
apto(luis).

% conduce(X): X tiene coche y esta apto. El corte se queda con la primera
% respuesta y poda la otra clausula de conduce/1.
conduce(X) :- coche(X), apto(X), !.
conduce(eva).

% Con las opciones de partida (nivel 10, seleccion por la izquierda,
% busqueda de arriba abajo, sin deteccion de ciclos) el arbol de
% objetivo.pl muestra un fallo (ana no esta apta), un exito
% (Q = luis) y una rama podada por el corte (la clausula conduce(eva)).
