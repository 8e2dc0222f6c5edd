% Reference walk of an SLD tree in SWI-Prolog: a plain meta-interpreter over resolvents that visits the
% same nodes as the tree builder (left-most literal, clauses in program order, depth limit, every
% solution through a failure-driven loop) and counts them. With cycle detection on, a node whose
% resolvent and answer are a variant of an earlier node's is a leaf, as in the builder.
%
%   swipl -g main -t halt arbol_sld.pl -- PROGRAM GOAL DEPTH CYCLES(si|no)
%
% Prints "nodes N".

:- dynamic clause_record/2, seen/1.

main :-
    current_prolog_flag(argv, Argv),
    append(_, [Program, Goal, DepthText, Cycles], Argv),
    atom_number(DepthText, Depth),
    load_program(Program),
    read_goal(Goal, Goals),
    term_variables(Goals, Answer),
    flag(nodes, _, 0),
    retractall(seen(_)),
    (   node(Goals, Answer, 0, Depth, Cycles), fail
    ;   true
    ),
    flag(nodes, Nodes, Nodes),
    format("nodes ~d~n", [Nodes]).

load_program(File) :-
    setup_call_cleanup(open(File, read, In), load_clauses(In), close(In)).

load_clauses(In) :-
    read_term(In, Term, []),
    (   Term == end_of_file
    ->  true
    ;   clause_parts(Term, Head, Body),
        assertz(clause_record(Head, Body)),
        load_clauses(In)
    ).

clause_parts((Head :- Body), Head, Literals) :- !, conjunction_list(Body, Literals).
clause_parts(Head, Head, []).

conjunction_list((A, B), [A|Rest]) :- !, conjunction_list(B, Rest).
conjunction_list(A, [A]).

read_goal(File, Goals) :-
    setup_call_cleanup(open(File, read, In), read_term(In, (:- Goal), []), close(In)),
    conjunction_list(Goal, Goals).

% One node of the tree: counted, then it ends at the depth limit, succeeds, repeats an earlier node
% or is expanded.
node(Goals, Answer, Level, Limit, Cycles) :-
    flag(nodes, N, N + 1),
    \+ repeated(Goals, Answer, Level, Limit, Cycles),
    Level < Limit,
    Goals = [Selected|Rest],
    Next is Level + 1,
    step(Selected, Rest, Child),
    node(Child, Answer, Next, Limit, Cycles).

% Records the node and tells whether an earlier one was a variant of it (only where the builder looks).
repeated(_, _, _, _, no) :- !, fail.
repeated(Goals, Answer, Level, Limit, si) :-
    variant_sha1(Goals-Answer, Key),
    (   seen(Key)
    ->  Level < Limit, Goals \== [], \+ (member(G, Goals), G == !)
    ;   assertz(seen(Key)),
        fail
    ).

step(Literal, Rest, Rest) :-
    built_in(Literal), !,
    call(Literal).
step(Literal, Rest, Child) :-
    clause_record(Literal, Body),
    append(Body, Rest, Child).

built_in(_ is _).
built_in(_ < _).
built_in(_ > _).
built_in(_ =< _).
built_in(_ >= _).
built_in(_ =:= _).
built_in(_ =\= _).
built_in(_ = _).
built_in(_ \= _).
