% All permutations of a list, each built by selecting one element at a time.
perm([], []).
perm(L, [X|P]) :- sel(X, L, R), perm(R, P).
sel(X, [X|T], T).
sel(X, [H|T], [H|R]) :- sel(X, T, R).
