:- queens(6, Qs).
