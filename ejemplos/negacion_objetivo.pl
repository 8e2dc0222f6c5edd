:- alumno(X), \+ aprobado(X).
