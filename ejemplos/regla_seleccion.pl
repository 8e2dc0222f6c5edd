% es: La regla de selección cambia el árbol: con e (izquierda) abuelo/2 prueba a todos los padres, con r (derecha) solo al de eva.
% en: The selection rule changes the tree: with e (left) abuelo/2 tries every parent, with r (right) only eva's.
abuelo(X, Z) :- padre(X, Y), padre(Y, Z).

padre(juan, ana).
padre(juan, luis).
padre(ana, pedro).
padre(luis, eva).
padre(luis, marta).
