% The list library a program may call without defining it. Each predicate gives the answers, in the
% order and with the errors, that students meet in the usual Prolog systems. A program that defines a
% predicate of the same name and arity uses its own instead.
%
% Names starting with '$' are helpers of the library. The predicates named in the meta_predicate
% directive call goals given to them (the student's code): their clauses are always resolved as
% ordinary steps, so that every such call shows in the tree.

:- meta_predicate([include/3, exclude/3, partition/4, maplist/2, maplist/3, maplist/4, maplist/5,
                   foldl/4, foldl/5, foldl/6, predsort/3, '$predsort'/5, '$merge'/4, '$merge_by'/7,
                   once/1, ignore/1, forall/2, not/1, findall/4, aggregate_all/3, bagof/3, setof/3,
                   '$bagof'/4, (^)/2]).

member(X, [X|_]).
member(X, [_|T]) :- member(X, T).

memberchk(X, L) :- member(X, L), !.

append([], L, L).
append([H|T], L, [H|R]) :- append(T, L, R).

% The second list bounds the length too, so that reverse(X, [1,2]) ends.
reverse(Xs, Ys) :- '$reverse'(Xs, Ys, [], Ys).
'$reverse'([], [], Ys, Ys).
'$reverse'([X|Xs], [_|Bound], Rs, Ys) :- '$reverse'(Xs, Bound, [X|Rs], Ys).

nth0(I, L, E) :- integer(I), !, I >= 0, '$nth'(I, L, E).
nth0(I, L, E) :- var(I), !, '$nth_var'(L, E, 0, I).
nth0(I, _, _) :- must_be(integer, I).

nth1(I, L, E) :- integer(I), !, I >= 1, I0 is I - 1, '$nth'(I0, L, E).
nth1(I, L, E) :- var(I), !, '$nth_var'(L, E, 1, I).
nth1(I, _, _) :- must_be(integer, I).

'$nth'(0, [E|_], E) :- !.
'$nth'(I, [_|T], E) :- I1 is I - 1, '$nth'(I1, T, E).

'$nth_var'([E|_], E, I, I).
'$nth_var'([_|T], E, I0, I) :- I1 is I0 + 1, '$nth_var'(T, E, I1, I).

last([X], X).
last([_|T], X) :- last(T, X).

select(X, [X|T], T).
select(X, [H|T], [H|R]) :- select(X, T, R).

selectchk(X, L, R) :- select(X, L, R), !.

sum_list(L, S) :- '$sum_list'(L, 0, S).
'$sum_list'([], S, S).
'$sum_list'([X|Xs], S0, S) :- S1 is S0 + X, '$sum_list'(Xs, S1, S).

sumlist(L, S) :- sum_list(L, S).

max_list([H|T], M) :- '$max_list'(T, H, M).
'$max_list'([], M, M).
'$max_list'([H|T], M0, M) :- M1 is max(M0, H), '$max_list'(T, M1, M).

min_list([H|T], M) :- '$min_list'(T, H, M).
'$min_list'([], M, M).
'$min_list'([H|T], M0, M) :- M1 is min(M0, H), '$min_list'(T, M1, M).

% Duplicates are those identical (==) to an earlier element; the first of each stays.
list_to_set(L, S) :- '$list_to_set'(L, [], S).
'$list_to_set'([], _, []).
'$list_to_set'([H|T], Seen, S) :-
    ( '$memberchk_eq'(H, Seen) -> S = S1 ; S = [H|S1] ),
    '$list_to_set'(T, [H|Seen], S1).

'$memberchk_eq'(X, [Y|Ys]) :- ( X == Y -> true ; '$memberchk_eq'(X, Ys) ).

% Removes the elements that unify with X, without binding them.
delete([], _, []).
delete([H|T], X, R) :- ( H \= X -> R = [H|R1] ; R = R1 ), delete(T, X, R1).

subtract([], _, []).
subtract([H|T], L, R) :- ( memberchk(H, L) -> R = R1 ; R = [H|R1] ), subtract(T, L, R1).

intersection([], _, []).
intersection([H|T], L, R) :- ( memberchk(H, L) -> R = [H|R1] ; R = R1 ), intersection(T, L, R1).

union([], L, L).
union([H|T], L, R) :- ( memberchk(H, L) -> R = R1 ; R = [H|R1] ), union(T, L, R1).

% Both lists get the same length first, so that either may be the one given.
permutation(Xs, Ys) :- '$same_length'(Xs, Ys), '$permutation'(Xs, Ys).
'$permutation'([], []).
'$permutation'(L, [F|P]) :- select(F, L, R), '$permutation'(R, P).

'$same_length'([], []).
'$same_length'([_|Xs], [_|Ys]) :- '$same_length'(Xs, Ys).

numlist(L, H, R) :- must_be(integer, L), must_be(integer, H), L =< H, '$numlist'(L, H, R).
'$numlist'(H, H, [H]) :- !.
'$numlist'(L, H, [L|T]) :- L1 is L + 1, '$numlist'(L1, H, T).

% By the standard order of terms.
max_member(M, [H|T]) :- '$max_member'(T, H, M).
'$max_member'([], M, M).
'$max_member'([H|T], M0, M) :- ( H @> M0 -> M1 = H ; M1 = M0 ), '$max_member'(T, M1, M).

min_member(M, [H|T]) :- '$min_member'(T, H, M).
'$min_member'([], M, M).
'$min_member'([H|T], M0, M) :- ( H @< M0 -> M1 = H ; M1 = M0 ), '$min_member'(T, M1, M).

% A variable or a non-list is an element; the flat list is built as a difference list.
flatten(L, F) :- '$flatten'(L, [], F0), !, F = F0.
'$flatten'(V, T, [V|T]) :- var(V), !.
'$flatten'([], T, T) :- !.
'$flatten'([H|Rest], T, F) :- !, '$flatten'(H, F1, F), '$flatten'(Rest, T, F1).
'$flatten'(X, T, [X|T]).

list_to_ord_set(L, S) :- predsort('$standard_order', L, S).
'$standard_order'(O, A, B) :- ( A @< B -> O = (<) ; A == B -> O = (=) ; O = (>) ).

pairs_keys_values([], [], []).
pairs_keys_values([K-V|T], [K|Ks], [V|Vs]) :- pairs_keys_values(T, Ks, Vs).

'$length'([], N, N).
'$length'([_|T], N0, N) :- N1 is N0 + 1, '$length'(T, N1, N).

% The predicates that call goals.

include(_, [], []).
include(P, [X|Xs], R) :- ( call(P, X) -> R = [X|R1] ; R = R1 ), include(P, Xs, R1).

exclude(_, [], []).
exclude(P, [X|Xs], R) :- ( call(P, X) -> R = R1 ; R = [X|R1] ), exclude(P, Xs, R1).

partition(_, [], [], []).
partition(P, [H|T], I, E) :-
    ( call(P, H) -> I = [H|I1], E = E1 ; I = I1, E = [H|E1] ),
    partition(P, T, I1, E1).

maplist(_, []).
maplist(G, [X|Xs]) :- call(G, X), maplist(G, Xs).

maplist(_, [], []).
maplist(G, [X|Xs], [Y|Ys]) :- call(G, X, Y), maplist(G, Xs, Ys).

maplist(_, [], [], []).
maplist(G, [X|Xs], [Y|Ys], [Z|Zs]) :- call(G, X, Y, Z), maplist(G, Xs, Ys, Zs).

maplist(_, [], [], [], []).
maplist(G, [X|Xs], [Y|Ys], [Z|Zs], [W|Ws]) :- call(G, X, Y, Z, W), maplist(G, Xs, Ys, Zs, Ws).

foldl(_, [], V, V).
foldl(G, [X|Xs], V0, V) :- call(G, X, V0, V1), foldl(G, Xs, V1, V).

foldl(_, [], [], V, V).
foldl(G, [X|Xs], [Y|Ys], V0, V) :- call(G, X, Y, V0, V1), foldl(G, Xs, Ys, V1, V).

foldl(_, [], [], [], V, V).
foldl(G, [X|Xs], [Y|Ys], [Z|Zs], V0, V) :- call(G, X, Y, Z, V0, V1), foldl(G, Xs, Ys, Zs, V1, V).

% A merge sort on halves by length, the first half's elements first; of two elements P calls equal
% (=), the first stays.
predsort(P, L, S) :- '$length'(L, 0, N), '$predsort'(N, P, L, _, S0), !, S = S0.
'$predsort'(0, _, L, L, []) :- !.
'$predsort'(1, _, [X|L], L, [X]) :- !.
'$predsort'(N, P, L0, L, S) :-
    A is N // 2, B is N - A,
    '$predsort'(A, P, L0, L1, SA), '$predsort'(B, P, L1, L, SB), '$merge'(P, SA, SB, S).

'$merge'(_, [], L, L) :- !.
'$merge'(_, L, [], L) :- !.
'$merge'(P, [A|As], [B|Bs], M) :- call(P, O, A, B), '$merge_by'(O, P, A, As, B, Bs, M).
'$merge_by'(<, P, A, As, B, Bs, [A|M]) :- '$merge'(P, As, [B|Bs], M).
'$merge_by'(>, P, A, As, B, Bs, [B|M]) :- '$merge'(P, [A|As], Bs, M).
'$merge_by'(=, P, A, As, _, Bs, [A|M]) :- '$merge'(P, As, Bs, M).

% A cut in G is local to once/1, ignore/1 and the rest: call/1 is opaque to it.
once(G) :- call(G), !.

ignore(G) :- ( call(G) -> true ; true ).

forall(C, A) :- \+ ( call(C), \+ call(A) ).

not(G) :- \+ call(G).

findall(T, G, L, Tail) :- findall(T, G, L0), append(L0, Tail, L).

aggregate_all(count, G, C) :- findall(x, G, L), '$length'(L, 0, C).
aggregate_all(sum(E), G, S) :- findall(E, G, L), sum_list(L, S).
% The first value is evaluated on its own, then each next one against the best so far.
aggregate_all(max(E), G, M) :- findall(E, G, [H|T]), M0 is H, '$max_list'(T, M0, M).
aggregate_all(min(E), G, M) :- findall(E, G, [H|T]), M0 is H, '$min_list'(T, M0, M).
aggregate_all(bag(E), G, L) :- findall(E, G, L).
aggregate_all(set(E), G, S) :- findall(E, G, L), list_to_ord_set(L, S).

% bagof/3 and setof/3: the solutions grouped by the values of the goal's free variables (those in
% neither the template nor a V^ prefix), one group per answer, in the standard order of those values.
bagof(T, G, L) :- '$bagof_goal'(T, G, W, Inner), '$bagof'(W, T, Inner, L).
'$bagof'([], T, G, L) :- !, findall(T, G, L), L \== [].
'$bagof'(W, T, G, L) :- findall(W-T, G, Pairs), Pairs \== [], '$keysort'(Pairs, Sorted), '$pick'(Sorted, W, L).

setof(T, G, S) :- bagof(T, G, L), list_to_ord_set(L, S).

% Called outside bagof/3 and setof/3, V^G is G.
_ ^ G :- call(G).

'$pick'([W0-T0|Rest], W, L) :-
    '$same_witness'(Rest, W0, Ts, Others),
    ( W = W0, L = [T0|Ts] ; Others \== [], '$pick'(Others, W, L) ).

% The templates of the pairs whose witness is a variant of W0, their witnesses unified with it.
'$same_witness'([], _, [], []).
'$same_witness'([K-T|Rest], W0, Ts, Others) :-
    ( K =@= W0 -> K = W0, Ts = [T|Ts1], Others = Others1 ; Ts = Ts1, Others = [K-T|Others1] ),
    '$same_witness'(Rest, W0, Ts1, Others1).

% A stable merge sort of pairs by key, in the standard order.
'$keysort'(L, S) :- '$length'(L, 0, N), '$keysort'(N, L, _, S).
'$keysort'(0, L, L, []) :- !.
'$keysort'(1, [X|L], L, [X]) :- !.
'$keysort'(N, L0, L, S) :-
    A is N // 2, B is N - A,
    '$keysort'(A, L0, L1, SA), '$keysort'(B, L1, L, SB), '$keymerge'(SA, SB, S).
'$keymerge'([], L, L) :- !.
'$keymerge'(L, [], L) :- !.
'$keymerge'([K1-V1|T1], [K2-V2|T2], [P|M]) :-
    ( K2 @< K1 -> P = K2-V2, '$keymerge'([K1-V1|T1], T2, M) ; P = K1-V1, '$keymerge'(T1, [K2-V2|T2], M) ).
