:- primer_nieto(juan, N).
