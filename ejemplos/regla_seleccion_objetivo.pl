% Pulse r (selección por la derecha) y e (por la izquierda) y compare los árboles.
% Press r (right-most selection) and e (left-most) and compare the trees.
:- abuelo(A, eva).
