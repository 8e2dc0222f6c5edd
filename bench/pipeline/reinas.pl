% N queens, placed one row at a time: a column is chosen among those left and checked against the
% queens already placed.
queens(N, Qs) :- range(1, N, Ns), queens(Ns, [], Qs).
queens([], Qs, Qs).
queens(Unplaced, Safe, Qs) :- sel(Q, Unplaced, R), no_attack(Q, Safe, 1), queens(R, [Q|Safe], Qs).
no_attack(_, [], _).
no_attack(Q, [Y|Ys], D) :- Q =\= Y + D, Q =\= Y - D, D1 is D + 1, no_attack(Q, Ys, D1).
sel(X, [X|T], T).
sel(X, [H|T], [H|R]) :- sel(X, T, R).
range(N, N, [N]).
range(M, N, [M|Ns]) :- M < N, M1 is M + 1, range(M1, N, Ns).
