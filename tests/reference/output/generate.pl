% Writes, for every goal of INPUT (one goal a line), what SWI-Prolog prints into OUTPUT:
%   goal: Text
%   text: "..."   everything it printed, as a quoted string (~q), so that layout is exact
%   error: Formal when it raises an error (the text printed before it is kept above)
%   end
% Run as: swipl tests/reference/output/generate.pl -- INPUT OUTPUT
:- use_module('../cases').
:- initialization(main, main).

main :-
    current_prolog_flag(argv, [Input, Output]),
    each_case(Input, Output, run).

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
result_line(Out, error(Ball)) :- error_line(Out, Ball).
