:- queens(8, Qs).
