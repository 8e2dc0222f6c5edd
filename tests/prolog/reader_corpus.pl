% Reference output for the corpus test: for each file named in the list file, the quoted text of
% every term it holds, read with the default operators and double-quoted text as strings. Files that
% do not read cleanly that way are marked SKIP, and so are terms that hold dicts or compounds without
% arguments (SKIP-TERM), which our term model does not have. Reading stops at a term end_of_file.
% With a third argument `plain`, terms are written as write/1 writes them (unquoted).
% Usage: swipl --traditional -g main -t halt reader_corpus.pl ListFile OutFile [plain]

main :-
    current_prolog_flag(argv, Argv),
    (   append(_, [ListFile, OutFile, plain], Argv)
    ->  nb_setval(quoted, false)
    ;   append(_, [ListFile, OutFile], Argv),
        nb_setval(quoted, true)
    ),
    set_prolog_flag(double_quotes, string),
    read_file_to_string(ListFile, Text, []),
    split_string(Text, "\n", "", Names0),
    exclude(empty_string, Names0, Names),
    setup_call_cleanup(open(OutFile, write, Out, [encoding(utf8)]),
                       forall(member(F, Names), file_terms(Out, F)),
                       close(Out)).

empty_string(S) :-
    string_length(S, 0).

file_terms(Out, File) :-
    (   catch(read_all(File, Lines), _, fail)
    ->  format(Out, "FILE ~w~n", [File]),
        forall(member(L, Lines), format(Out, "~s~n", [L]))
    ;   format(Out, "SKIP ~w~n", [File])
    ).

read_all(File, Lines) :-
    setup_call_cleanup(open(File, read, S, [encoding(utf8)]), read_terms(S, Lines), close(S)).

read_terms(S, Lines) :-
    read_term(S, T, [variable_names(Vs), syntax_errors(error)]),
    (   T == end_of_file
    ->  Lines = []
    ;   (   sub_term(Sub, T), ( is_dict(Sub) ; compound(Sub), compound_name_arity(Sub, _, 0) )
        ->  L = "SKIP-TERM"
        ;   term_line(T, Vs, L)
        ),
        Lines = [L|Rest],
        read_terms(S, Rest)
    ).

% Unnamed variables are written _1, _2, ... in order of first occurrence.
term_line(T, Vs, L) :-
    term_variables(T, All),
    anonymous(All, Vs, 1, Anon),
    append(Vs, Anon, Names),
    nb_getval(quoted, Quoted),
    with_output_to(string(L0),
                   write_term(T, [quoted(Quoted), variable_names(Names), numbervars(false),
                                  portray(false), character_escapes_unicode(false)])),
    one_line(L0, L).

% Plain text may hold newlines: they are shown as \n to keep one term per line.
one_line(Text, Line) :-
    string_codes(Text, Codes),
    escape_newlines(Codes, Escaped),
    string_codes(Line, Escaped).

escape_newlines([], []).
escape_newlines([0'\n|Cs], [0'\\, 0'n|Es]) :-
    !,
    escape_newlines(Cs, Es).
escape_newlines([C|Cs], [C|Es]) :-
    escape_newlines(Cs, Es).

anonymous([], _, _, []).
anonymous([V|Vs], Named, N, Anon) :-
    (   member(_=W, Named), W == V
    ->  anonymous(Vs, Named, N, Anon)
    ;   atom_concat('_', N, Name),
        N1 is N + 1,
        Anon = [Name=V|Rest],
        anonymous(Vs, Named, N1, Rest)
    ).
