% Writes SWI-Prolog's answers to every goal of INPUT (one goal a line) into OUTPUT:
%   goal: Text
%   {Var/Value,...}     one line per solution, in order; every variable of the goal, quoted values,
%                       unbound goal variables under their own name, other variables _G1, _G2 ...
%   error: Formal       when the goal raises an error (its solutions so far are kept)
%   end
% Run as: swipl tests/reference/builtins/generate.pl -- INPUT OUTPUT
:- use_module('../cases').
:- initialization(main, main).

main :-
    current_prolog_flag(argv, [Input, Output]),
    each_case(Input, Output, run).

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
            fresh_numbers_hidden(Pairs, Shown),
            format(Out, "~s~n", [Shown]) ).

% SWI-Prolog's own variable numbers (_123) inside texts that a goal made, as term_to_atom/2 writes
% them, change from run to run: they are written as _N, so that the table stays the same.
fresh_numbers_hidden(Text, Shown) :-
    string_codes(Text, Codes),
    hide(Codes, 0'{, Hidden),
    string_codes(Shown, Hidden).

hide([], _, []).
hide([0'_, D|T], Before, [0'_, 0'N|Out]) :-
    code_type(D, digit), \+ code_type(Before, csym), !,
    skip_digits(T, Rest),
    hide(Rest, D, Out).
hide([C|T], _, [C|Out]) :- hide(T, C, Out).

skip_digits([D|T], Rest) :- code_type(D, digit), !, skip_digits(T, Rest).
skip_digits(Rest, Rest).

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

