:- nrev([a,b,c], R).
