% Negation as failure. The goal asks for the students who did not pass: \+ aprobado(X) holds when the
% subsidiary tree of aprobado(X) fails finitely. Try also :- p. (p :- \+ q, q :- \+ r, r fails).
p :- \+ q.
q :- \+ r.
r :- fail.
alumno(ana).
alumno(luis).
aprobado(ana).
