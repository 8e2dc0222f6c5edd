% es: Permutaciones de una lista: cada rama elige con select/3 el elemento que va delante.
% en: Permutations of a list: each branch picks with select/3 the element that goes first.
permutation([], []).
permutation(L, [X|P]) :- select(X, L, R), permutation(R, P).

select(X, [X|R], R).
select(X, [Y|L], [Y|R]) :- select(X, L, R).
