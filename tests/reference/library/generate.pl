% Writes SWI-Prolog's answers to the goals of INPUT (one goal per line; blank lines and lines
% starting with % are skipped) into OUTPUT: a line per goal, the goal as written, a tab, then either
% the list of the goal's instances at its solutions in order, or error(Formal) for the error it raises.
% The goals may call the helpers of fixture.pl, beside this file.
%
%   swipl tests/reference/library/generate.pl -- INPUT OUTPUT
:- initialization(main, main).

main :-
    current_prolog_flag(argv, [Input, Output]),
    source_file(main, Here), file_directory_name(Here, Dir),
    directory_file_path(Dir, 'fixture.pl', Fixture),
    consult(Fixture),
    read_file_to_string(Input, Text, []),
    split_string(Text, "\n", "", Lines),
    setup_call_cleanup(open(Output, write, Out), forall(member(L, Lines), case(Out, L)), close(Out)).

case(_, Line) :- ( Line == "" ; sub_string(Line, 0, 1, _, "%") ), !.
case(Out, Line) :-
    term_string(Goal, Line),
    catch(( findall(Goal, Goal, Solutions), Result = Solutions ), error(Formal, _), Result = error(Formal)),
    format(Out, "~s\t~q~n", [Line, Result]).
