% es: Recursión por la izquierda: la rama que vuelve a un objetivo anterior es cíclica; con q se marcan también las repetidas.
% en: Left recursion: a branch that comes back to an earlier goal is a loop; with q repeated branches are marked too.
conectado(X, Y) :- conectado(Y, X).
conectado(X, Y) :- enlace(X, Y).

enlace(a, b).
enlace(b, c).
enlace(c, b).
