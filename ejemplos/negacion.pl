% es: Negación como fallo: \+ aprobado(X) se cumple cuando el subárbol de aprobado(X) falla finitamente; pruebe también :- p.
% en: Negation as failure: \+ aprobado(X) holds when the subsidiary tree of aprobado(X) fails finitely; try also :- p.
p :- \+ q.
q :- \+ r.
r :- fail.
alumno(ana).
alumno(luis).
aprobado(ana).
