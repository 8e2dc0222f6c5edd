% Reads each case of INPUT (Prolog text, a newline appended) term by term in SWI-Prolog and writes one
% row a term to OUTPUT, up to the end of the text or the first syntax error:
%   input, k (the term's number in the text), read (ok, syntax_error, or eof when the text ends inside
%   a term), canonical (the term in functional notation, `end_of_file` at the end, or the error as
%   Id@Line:Column), writeq (the term written quoted, variables by their names, anonymous ones _1, _2 ...)
% SWI-Prolog runs in its default mode, where a.b and 1.e5 are dict syntax: the cases leave those out.
%   swipl tests/reference/syntax/generate.pl -- INPUT OUTPUT
:- use_module('../cases').
:- use_module(library(main)).
:- initialization(main, main).

main([In, Out]) :-
    read_cases(In, Cases),
    foldl(case_rows, Cases, Rows, []),
    write_table(Out, ["input", "k", "read", "canonical", "writeq"], Rows).

case_rows(Text, Rows, Tail) :-
    string_concat(Text, "\n", Full),
    setup_call_cleanup(open_string(Full, Stream), term_rows(Stream, Text, 1, Rows, Tail), close(Stream)).

term_rows(Stream, Text, K, Rows, Tail) :-
    number_string(K, Ks),
    catch(read_term(Stream, Term, [variable_names(Vs)]), Error, true),
    (   nonvar(Error)
    ->  error_row(Error, Read, Where),
        Rows = [[Text, Ks, Read, Where, "-"]|Tail]
    ;   Term == end_of_file
    ->  Rows = [[Text, Ks, "ok", "end_of_file", "-"]|Tail]
    ;   term_variables(Term, All),
        exclude(named(Vs), All, Anonymous),
        anonymous_names(Anonymous, 1, Extra),
        append(Vs, Extra, Names),
        canonical_string(Term, Names, Canonical),
        with_output_to(string(Quoted),
                       write_term(Term, [quoted(true), variable_names(Names)])),
        Rows = [[Text, Ks, "ok", Canonical, Quoted]|Rows1],
        K1 is K + 1,
        term_rows(Stream, Text, K1, Rows1, Tail)
    ).

error_row(error(syntax_error(Id), Context), Read, Where) :-
    (   Id = end_of_file ; compound(Id), compound_name_arity(Id, Name, _), sub_atom(Name, 0, _, _, end_of_file_)
    ;   atom(Id), sub_atom(Id, 0, _, _, end_of_file_) ),
    !,
    Read = "eof",
    where(Id, Context, Where).
error_row(error(syntax_error(Id), Context), "syntax_error", Where) :- where(Id, Context, Where).

where(Id, stream(_, Line, Column, _), Where) :- !, format(string(Where), "~q@~d:~d", [Id, Line, Column]).
where(Id, _, Where) :- format(string(Where), "~q@0:0", [Id]).

named(Vs, V) :- member(_=W, Vs), W == V, !.

anonymous_names([], _, []).
anonymous_names([V|Vs], K, [Name=V|Names]) :- format(atom(Name), "_~d", [K]), K1 is K + 1, anonymous_names(Vs, K1, Names).
