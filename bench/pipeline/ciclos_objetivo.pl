:- path(t1, Y).
