% Reference output for the token soup test: each line of the input file, followed by a full stop, is
% read as one term (double-quoted text as strings) and written quoted with its variable names, unnamed
% variables as _1, _2, ...; a line that does not read gives ERR.
% Usage: swipl --traditional -g main -t halt reader_soup.pl -- InFile OutFile

main :-
    current_prolog_flag(argv, Argv),
    append(_, [InFile, OutFile], Argv),
    set_prolog_flag(double_quotes, string),
    read_file_to_string(InFile, Text, []),
    split_string(Text, "\n", "", Lines0),
    append(Lines, [_], Lines0),             % the text ends with a newline
    setup_call_cleanup(open(OutFile, write, Out, [encoding(utf8)]),
                       forall(member(L, Lines), line_term(Out, L)),
                       close(Out)).

line_term(Out, Line) :-
    string_concat(Line, ' .', Text),
    (   catch(term_string(T, Text, [variable_names(Vs)]), _, fail)
    ->  term_variables(T, All),
        anonymous(All, Vs, 1, Anon),
        append(Vs, Anon, Names),
        write_term(Out, T, [quoted(true), variable_names(Names), numbervars(false), portray(false),
                            character_escapes_unicode(false)]),
        nl(Out)
    ;   format(Out, 'ERR~n', [])
    ).

anonymous([], _, _, []).
anonymous([V|Vs], Named, N, Anon) :-
    (   member(_=W, Named), W == V
    ->  anonymous(Vs, Named, N, Anon)
    ;   atom_concat('_', N, Name),
        N1 is N + 1,
        Anon = [Name=V|Rest],
        anonymous(Vs, Named, N1, Rest)
    ).
