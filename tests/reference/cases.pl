% What every generate.pl here shares: reading a topic's cases and writing its table.
%
% A cases file holds one case a line. Lines that start with `#` and blank lines are skipped; a line
% that ends in " \" goes on with the next line (the two are joined by a newline), for the few cases
% that must span lines. The table is tab-separated, UTF-8, one row a line, column names first; inside a
% field `\\` is a backslash, `\t` a tab, `\n` a newline and `\r` a carriage return.
:- module(cases, [read_cases/2, write_table/3, canonical_string/3, each_case/3, error_line/2]).
:- meta_predicate each_case(+, +, 2).

read_cases(File, Cases) :-
    read_file_to_string(File, Text, [encoding(utf8)]),
    split_string(Text, "\n", "", Lines),
    join_continued(Lines, Joined),
    exclude(skipped_line, Joined, Cases).

join_continued([], []).
join_continued([Line|Rest], Out) :-
    (   string_concat(Head, " \\", Line), Rest = [Next|More]
    ->  string_concat(Head, "\n", Start),
        string_concat(Start, Next, Line1),
        join_continued([Line1|More], Out)
    ;   Out = [Line|Out1],
        join_continued(Rest, Out1)
    ).

skipped_line("").
skipped_line(Line) :- sub_string(Line, 0, 1, _, "#").

% write_table(+File, +Columns, +Rows): Rows are lists of strings, one a column.
write_table(File, Columns, Rows) :-
    setup_call_cleanup(
        open(File, write, Out, [encoding(utf8)]),
        forall(member(Row, [Columns|Rows]), write_row(Out, Row)),
        close(Out)).

write_row(Out, Fields) :-
    maplist(escape, Fields, Escaped),
    atomic_list_concat(Escaped, '\t', Line),
    format(Out, "~w~n", [Line]).

escape(Field, Escaped) :-
    string_chars(Field, Chars),
    foldl(escape_char, Chars, Parts, []),
    atomic_list_concat(Parts, Escaped0),
    atom_string(Escaped0, Escaped).

escape_char('\\') --> !, ['\\\\'].
escape_char('\t') --> !, ['\\t'].
escape_char('\n') --> !, ['\\n'].
escape_char('\r') --> !, ['\\r'].
escape_char(C) --> [C].

% canonical_string(+Term, +Names, -String): Term in functional notation, lists as '.'(H,T), variables
% by the names given as Name=Var (every variable of Term must have one).
canonical_string(Term, Names, String) :-
    with_output_to(string(String), canonical(Term, Names)).

canonical(T, Names) :- var(T), !, member(Name=V, Names), V == T, !, write(Name).
canonical([H|T], Names) :- !, write('\'.\'('), canonical(H, Names), write(','), canonical(T, Names), write(')').
canonical(T, _) :- atomic(T), !, writeq(T).
canonical(T, Names) :-
    compound_name_arguments(T, Name, Args),
    writeq(Name), write('('), canonical_args(Args, Names), write(')').

canonical_args([A], Names) :- !, canonical(A, Names).
canonical_args([A|As], Names) :- canonical(A, Names), write(','), canonical_args(As, Names).

% each_case(+Input, +Output, :Run): calls Run(Out, Case) for every case of Input, in order, with Out the
% stream open on Output, for the topics that write their own lines rather than a table.
each_case(Input, Output, Run) :-
    read_cases(Input, Cases),
    setup_call_cleanup(open(Output, write, Out, [encoding(utf8)]),
                       forall(member(Case, Cases), call(Run, Out, Case)),
                       close(Out)).

% error_line(+Out, +Ball): the line "error: ..." for what a goal raised: an error's formal term as the
% tree's error leaf writes it (its arguments quoted and separated by ", "), any other ball quoted.
error_line(Out, error(Formal, _)) :- !,
    formal_text(Formal, Text),
    format(Out, "error: ~s~n", [Text]).
error_line(Out, Ball) :- format(Out, "error: ~q~n", [Ball]).

formal_text(Formal, Text) :- atom(Formal), !, format(string(Text), "~q", [Formal]).
formal_text(Formal, Text) :-
    Formal =.. [Name|Args],
    findall(S, ( member(A, Args), format(string(S), "~q", [A]) ), Parts),
    atomic_list_concat(Parts, ', ', Joined),
    format(string(Text), "~w(~w)", [Name, Joined]).
