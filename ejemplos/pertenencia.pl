% es: Pertenencia a una lista: member/2 da los elementos uno a uno al volver atrás.
% en: List membership: member/2 gives the elements one by one on backtracking.
member(X, [X|_]).
member(X, [_|L]) :- member(X, L).
