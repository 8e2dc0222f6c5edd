% Small helper predicates the library goals of cases.txt call.
doble(X, Y) :- Y is 2 * X.
par(X) :- 0 is X mod 2.
positivo(X) :- X > 0.
suma(X, A0, A) :- A is A0 + X.
suma3(X, Y, A0, A) :- A is A0 + X * Y.
suma4(X, Y, Z, A0, A) :- A is A0 + X + Y + Z.
padre(juan, ana).
padre(juan, luis).
padre(pedro, eva).
menor(X, Y) :- X < Y.
tres(X, Y, Z) :- Z is X + Y.
cuatro(A, B, C, D) :- D is A + B + C.
% Compares pairs by key only: equal keys are one element to predsort/3.
por_clave(O, K1-_, K2-_) :- compare_keys(O, K1, K2).
compare_keys(<, A, B) :- A @< B, !.
compare_keys(>, A, B) :- A @> B, !.
compare_keys(=, _, _).
uno_o_dos(1).
uno_o_dos(2).
% The cut is local to once/1 and to call/1.
corta(X) :- member(X, [a, b]), !.
