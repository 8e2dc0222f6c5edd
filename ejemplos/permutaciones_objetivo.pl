% Con el nivel 10 una rama queda cortada (...); con + el árbol queda completo.
% At depth limit 10 one branch is cut off (...); press + to see the whole tree.
:- permutation([a,b,c], P).
