% Reference output for the corpus test: for each file named in the list file, the quoted text of
% every term it holds, read with the default operators and double-quoted text as strings. Files that
% do not read cleanly that way are marked SKIP, and so are terms that hold dicts or compounds without
% arguments (SKIP-TERM), which our term model does not have. Reading stops at a term end_of_file.
% Usage: swipl --traditional -g main -t halt reader_corpus.pl ListFile OutFile

main :-
    current_prolog_flag(argv, Argv),
    append(_, [ListFile, OutFile], Argv),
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
    with_output_to(string(L),
                   write_term(T, [quoted(true), variable_names(Names), numbervars(false),
                                  portray(false), character_escapes_unicode(false)])).

anonymous([], _, _, []).
anonymous([V|Vs], Named, N, Anon) :-
    (   member(_=W, Named), W == V
    ->  anonymous(Vs, Named, N, Anon)
    ;   atom_concat('_', N, Name),
        N1 is N + 1,
        Anon = [Name=V|Rest],
        anonymous(Vs, Named, N1, Rest)
    ).
