:- conduce(Q).
