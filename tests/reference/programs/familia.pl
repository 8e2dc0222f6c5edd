% A family with a typo in a rule's body.
padre(juan, pedro).
padre(pedro, ana).
padre(pedro, luis).
abuelo(X, Z) :- padre(X, Y), pdare(Y, Z).
hermano(X, Y) :- padre(P, X), padre(P, Y), X \== Y.
