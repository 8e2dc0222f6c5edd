% Une [a] y [b] en L y parte L de todas las formas. Pruebe también :- append(X, [b], [a,b]).
% Joins [a] and [b] into L and splits L in every way. Try also :- append(X, [b], [a,b]).
:- append([a], [b], L), append(X, Y, L).
