% What the goal topics' generate.pl share: each case is one goal, run once; its row holds the goal,
% the first answer as the toplevel would give it (`true`, `false`, `X = v, Y = w`, `error(Formal)` for
% error(Formal, _), `throw(Ball)` for another exception, `cyclic` when a binding is a cyclic term) and
% the same answer with its values in canonical form. Unbound variables in values are named _1, _2, ...
:- module(goal_answers, [answer_goals/2]).
:- use_module(cases).

answer_goals(In, Out) :-
    read_cases(In, Cases),
    maplist(answer_row, Cases, Rows),
    write_table(Out, ["goal", "swi", "swi_canonical"], Rows).

answer_row(Text, [Text, Answer, Canonical]) :-
    catch(term_string(Goal, Text, [variable_names(Vs)]), Error,
          ( print_message(error, Error), format(user_error, "case does not read: ~s~n", [Text]), halt(1) )),
    (   catch(once(Goal), Ball, true)
    ->  (   var(Ball) -> bindings(Vs, Answer, Canonical)
        ;   Ball = error(Formal, _) -> format(string(Answer), "error(~q)", [Formal]), Canonical = Answer
        ;   format(string(Answer), "throw(~q)", [Ball]), Canonical = Answer
        )
    ;   Answer = "false", Canonical = "false"
    ).

bindings(Vs, "cyclic", "cyclic") :- member(_=V, Vs), cyclic_term(V), !.
bindings(Vs, "true", "true") :- maplist([_=V]>>var(V), Vs), pairs_values(Vs, Values), term_variables(Values, Free), same_length(Free, Vs), !.
bindings(Vs, Answer, Canonical) :-
    pairs_values_eq(Vs, Values),
    term_variables(Values, Free),
    fresh_names(Free, 1, Names),
    maplist(binding_text(Names), Vs, Texts, CanonicalTexts),
    atomic_list_concat(Texts, ', ', A), atom_string(A, Answer),
    atomic_list_concat(CanonicalTexts, ', ', C), atom_string(C, Canonical).

pairs_values([], []).
pairs_values([_=V|T], [V|Vs]) :- pairs_values(T, Vs).
pairs_values_eq(Vs, Values) :- pairs_values(Vs, Values).

fresh_names([], _, []).
fresh_names([V|Vs], K, [Name=V|Names]) :- format(atom(Name), "_~d", [K]), K1 is K + 1, fresh_names(Vs, K1, Names).

binding_text(Names, Name=Value, Text, Canonical) :-
    format(string(Text), "~w = ~W", [Name, Value, [quoted(true), priority(699), variable_names(Names)]]),
    canonical_string(Value, Names, C),
    format(string(Canonical), "~w = ~s", [Name, C]).
