% Errors caught and balls thrown.
miembro(X, [X|_]).
miembro(X, [_|T]) :- miembro(X, T).
division(X, Y, Z) :- catch(Z is X / Y, error(evaluation_error(E), _), Z = E).
comprueba(X) :- X > 10, throw(grande(X)).
comprueba(_).
primero_grande(L, G) :- catch((miembro(X, L), comprueba(X), fail ; G = ninguno), grande(G), true).
seguro(G, R) :- catch(G, error(E, _), R = E).
