% es: Inversión ingenua: nrev/2 llama a append/3 en cada paso (coste cuadrático).
% en: Naive reverse: nrev/2 calls append/3 at every step (quadratic cost).
nrev([], []).
nrev([X|L], R) :- nrev(L, RL), append(RL, [X], R).

append([], L, L).
append([X|L1], L2, [X|L3]) :- append(L1, L2, L3).
