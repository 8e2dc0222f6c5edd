% es: Máximo de dos números con corte: max/3 poda la segunda cláusula cuando X >= Y.
% en: Maximum of two numbers with a cut: max/3 prunes the second clause when X >= Y.
max(X, Y, X) :- X >= Y, !.
max(_, Y, Y).
