% Un pequeno arbol genealogico.
% Con las opciones de partida (nivel 10, seleccion por la izquierda,
% busqueda de arriba abajo, sin deteccion de ciclos) el arbol de
% objetivo.pl muestra un fallo (maria no tiene hijos), un exito
% (N = ana) y una rama podada por el corte (N = luis).

progenitor(juan, maria).
progenitor(juan, pedro).
progenitor(pedro, ana).
progenitor(pedro, luis).

abuelo(X, Z) :- progenitor(X, Y), progenitor(Y, Z).

% El corte se queda con el primer nieto y descarta los demas.
primer_nieto(X, Z) :- abuelo(X, Z), !.
