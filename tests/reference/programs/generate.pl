% Records SWI-Prolog's answers to the cases: for each case, in order, the values of the goal's named
% variables at every solution in backtracking order, up to the error that ends the run, and that
% error's formal term (the ball itself for a thrown non-error term; none when the run ends without
% one). Each program is loaded into a module of its own; module qualifications are left out of the
% answers and error terms. Run as: swipl generate.pl -- INPUT OUTPUT
:- initialization(main, main).

main :-
  current_prolog_flag(argv, [Input, Output]),
  file_directory_name(Input, Dir),
  read_file_to_terms(Input, Cases, []),
  setup_call_cleanup(open(Output, write, Out),
                     forall(nth1(N, Cases, case(Program, Goal)), record(Out, Dir, N, Program, Goal)),
                     close(Out)).

record(Out, Dir, N, Program, GoalText) :-
  atom_concat(case_, N, Module),
  directory_file_path(Dir, Program, Path),
  % A source of its own for every case: a file not a module loads into one module only.
  setup_call_cleanup(open(Path, read, In), load_files(Module:Module, [stream(In), silent(true)]), close(In)),
  term_string(Goal, GoalText, [variable_names(Names)]),
  maplist(value_of, Names, Vars),
  Answer =.. [a|Vars],
  State = state([]),
  % call/1 keeps a cut of the goal inside it, as at the top level.
  catch(( call(Module:Goal),
          arg(1, State, Sofar), nb_setarg(1, State, [Answer|Sofar]), fail
        ; true ), Ball, true),
  arg(1, State, Reversed),
  reverse(Reversed, Qualified),
  unqualified(Qualified, Answers),
  ( var(Ball) -> Error = none ; Ball = error(Formal, _) -> unqualified(Formal, Error) ; Error = Ball ),
  Row = case(N, Answers, Error),
  numbervars(Row, 0, _),
  format(Out, "~W.~n", [Row, [quoted(true), numbervars(true), spacing(next_argument)]]).

value_of(_ = V, V).

unqualified(T, U) :- var(T), !, U = T.
unqualified(_:T, U) :- !, unqualified(T, U).
unqualified(T, U) :- compound(T), !, T =.. [F|Args], maplist(unqualified, Args, Us), U =.. [F|Us].
unqualified(T, T).
