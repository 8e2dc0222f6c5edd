% Writes, for every goal of INPUT (one goal a line), what SWI-Prolog prints into OUTPUT:
%   goal: Text
%   text: "..."   everything it printed, as a quoted string (~q), so that layout is exact
%   error: Formal when it raises an error (the text printed before it is kept above)
%   end
% Run as: swipl tests/reference/output/generate.pl -- INPUT OUTPUT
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
    term_string(Goal, Line),
    with_output_to(string(Printed),
                   catch((call(Goal) -> Result = true ; Result = fail), E, Result = error(E))),
    format(Out, "text: ~q~n", [Printed]),
    result_line(Out, Result),
    format(Out, "end~n", []).

result_line(_, true).
result_line(Out, fail) :- format(Out, "fails~n", []).
result_line(Out, error(error(Formal, _))) :- !,
    formal_text(Formal, Text),
    format(Out, "error: ~s~n", [Text]).
result_line(Out, error(Ball)) :- format(Out, "error: ~q~n", [Ball]).

% The formal term as the tree's error leaf writes it: arguments quoted, separated by ", ".
formal_text(Formal, Text) :- atom(Formal), !, format(string(Text), "~q", [Formal]).
formal_text(Formal, Text) :-
    Formal =.. [Name|Args],
    findall(S, ( member(A, Args), format(string(S), "~q", [A]) ), Parts),
    atomic_list_concat(Parts, ', ', Joined),
    format(string(Text), "~w(~w)", [Name, Joined]).
