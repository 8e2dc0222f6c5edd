% Naive reverse of every permutation of a list.
app([], L, L).
app([H|T], L, [H|R]) :- app(T, L, R).
nrev([], []).
nrev([H|T], R) :- nrev(T, RT), app(RT, [H], R).
perm([], []).
perm(L, [X|P]) :- sel(X, L, R), perm(R, P).
sel(X, [X|T], T).
sel(X, [H|T], [H|R]) :- sel(X, T, R).
