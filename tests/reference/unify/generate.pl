% Runs each goal of INPUT in SWI-Prolog and writes its first answer to OUTPUT (see ../goal_answers.pl).
%   swipl tests/reference/TOPIC/generate.pl -- INPUT OUTPUT
:- use_module('../goal_answers').
:- use_module(library(main)).
:- initialization(main, main).

main([In, Out]) :- answer_goals(In, Out).
