% Writes SWI-Prolog's answers to every goal of INPUT (one goal a line) into OUTPUT:
%   goal: Text
%   {Var/Value,...}     one line per solution, in order; every variable of the goal, quoted values,
%                       unbound goal variables under their own name, other variables _G1, _G2 ...
%   error: Formal       when the goal raises an error (its solutions so far are kept)
%   end
% Run as: swipl tests/reference/builtins/generate.pl -- INPUT OUTPUT
:- initialization(main, main).

main :-
    current_prolog_flag(argv, [Input, Output]),
    read_file_to_string(Input, Text, [encoding(utf8)]),
    split_string(Text, "\n", "", Lines0),
    exclude(==(""), Lines0, Lines),
    setup_call_cleanup(open(Output, write, Out, [encoding(utf8)]),
                       forall(member(Line, Lines), run(Out, Line)),
                       close(Out)).

run(Out, Line) :-
    format(Out, "goal: ~s~n", [Line]),
    term_string(Goal, Line, [variable_names(Names)]),
    catch(forall(limit(1001, call(Goal)), answer(Out, Names)), E, error_line(Out, E)),
    format(Out, "end~n", []).

answer(Out, Names) :-
    \+ \+ ( name_unbound(Names),
            term_variables(Names, Fresh),
            name_fresh(Fresh, 1),
            pairs(Names, Pairs),
            format(Out, "~s~n", [Pairs]) ).

name_unbound([]).
name_unbound([N=V|T]) :- ( var(V) -> V = '$VAR'(N) ; true ), name_unbound(T).

name_fresh([], _).
name_fresh([V|T], K) :- atom_concat('_G', K, N), V = '$VAR'(N), K1 is K + 1, name_fresh(T, K1).

% Written as the term {N1/V1, N2/V2, ...}, as the tree writes an answer.
pairs([], "{}") :- !.
pairs(Names, Text) :-
    conjunction(Names, C),
    format(string(Text), "~W", [{C}, [quoted(true), numbervars(true)]]).

conjunction([N=V], '$VAR'(N)/V) :- !.
conjunction([N=V|T], ('$VAR'(N)/V, C)) :- conjunction(T, C).

error_line(Out, error(Formal, _)) :- !,
    formal_text(Formal, Text),
    format(Out, "error: ~s~n", [Text]).
error_line(Out, Ball) :- format(Out, "error: ~q~n", [Ball]).

% The formal term as the tree's error leaf writes it: arguments quoted, separated by ", ".
formal_text(Formal, Text) :- atom(Formal), !, format(string(Text), "~q", [Formal]).
formal_text(Formal, Text) :-
    Formal =.. [Name|Args],
    findall(S, ( member(A, Args), format(string(S), "~q", [A]) ), Parts),
    atomic_list_concat(Parts, ', ', Joined),
    format(string(Text), "~w(~w)", [Name, Joined]).
