% The list predicates a student writes.
miembro(X, [X|_]).
miembro(X, [_|T]) :- miembro(X, T).
concatena([], L, L).
concatena([X|Xs], L, [X|Ys]) :- concatena(Xs, L, Ys).
longitud([], 0).
longitud([_|T], N) :- longitud(T, M), N is M + 1.
suma([], 0).
suma([X|Xs], S) :- suma(Xs, S0), S is S0 + X.
