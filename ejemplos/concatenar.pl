% es: Concatenación de listas: append/3 usado en todos sus modos.
% en: List concatenation: append/3 used in all its modes.
append([], L, L).
append([X|L1], L2, [X|L3]) :- append(L1, L2, L3).
