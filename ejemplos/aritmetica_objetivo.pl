% Con :- factorial(3, F). hace falta el nivel 13 (pulse + tres veces).
% With :- factorial(3, F). the depth limit must be 13 (press + three times).
:- factorial(2, F).
