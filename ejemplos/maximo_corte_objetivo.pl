% Pruebe también :- max(5, 2, 2). : tiene éxito aunque 2 no es el máximo.
% Try also :- max(5, 2, 2). : it succeeds although 2 is not the maximum.
:- max(5, 2, M).
