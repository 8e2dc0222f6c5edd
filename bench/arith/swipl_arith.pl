% The reference side of the arithmetic benchmark: is/2 on every expression of the corpus, the whole
% corpus and its small-integer part (the first 1400 lines), best of N runs. The loop's own cost,
% measured with =/2 in place of is/2, is taken off.
% Usage: swipl --traditional -g main -t halt swipl_arith.pl -- FILE RUNS

main :-
    current_prolog_flag(argv, Argv),
    append(_, [File, RunsText], Argv),
    atom_number(RunsText, Runs),
    read_file_to_terms(File, All, []),
    length(Small, 1400),
    append(Small, _, All),
    best_rate(Runs, All, Rate),
    best_rate(Runs, Small, SmallRate),
    format("evals_per_s ~0f~nsmall_evals_per_s ~0f~n", [Rate, SmallRate]).

best_rate(Runs, Es, Best) :-
    findall(R, (between(1, Runs, _), rate(Es, R)), Rates),
    max_list(Rates, Best).

rate(Es, Rate) :-
    length(Es, N),
    Repeats = 50,
    statistics(cputime, T0),
    forall(between(1, Repeats, _), eval_all(Es)),
    statistics(cputime, T1),
    forall(between(1, Repeats, _), unify_all(Es)),
    statistics(cputime, T2),
    Seconds is max((T1 - T0) - (T2 - T1), 1.0e-9),
    Rate is Repeats * N / Seconds.

eval_all([]).
eval_all([E|Es]) :- _ is E, eval_all(Es).

unify_all([]).
unify_all([E|Es]) :- _ = E, unify_all(Es).
