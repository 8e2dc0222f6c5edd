% The reference side of the read/write benchmark: the same file read with a read_term loop, and read
% again writing every term back with writeq and its variable names to a null stream. Best of N runs.
% Usage: swipl --traditional -g main -t halt swipl_read_write.pl -- FILE RUNS

main :-
    current_prolog_flag(argv, Argv),
    append(_, [File, RunsText], Argv),
    atom_number(RunsText, Runs),
    size_file(File, Bytes),
    MB is Bytes / 1.0e6,
    best(Runs, File, false, ReadTime),
    best(Runs, File, true, BothTime),
    ReadRate is MB / ReadTime,
    BothRate is MB / BothTime,
    format("read_mb_s ~2f~nread_write_mb_s ~2f~n", [ReadRate, BothRate]).

best(Runs, File, Write, Best) :-
    findall(T, (between(1, Runs, _), pass(File, Write, T)), Times),
    min_list(Times, Best).

pass(File, Write, Seconds) :-
    get_time(T0),
    open_null_stream(Null),
    setup_call_cleanup(open(File, read, S, [encoding(utf8)]),
                       read_loop(S, Write, Null),
                       close(S)),
    close(Null),
    get_time(T1),
    Seconds is T1 - T0.

% A term end_of_file inside the file does not end the loop; only the end of the stream does.
read_loop(S, Write, Null) :-
    (   catch(read_term(S, T, [variable_names(Vs), syntax_errors(quiet)]), _, fail)
    ->  true
    ;   T = error                       % a syntax error: the clause is skipped
    ),
    (   T == end_of_file, at_end_of_stream(S)
    ->  true
    ;   (   Write == true, T \== error
        ->  write_term(Null, T, [quoted(true), variable_names(Vs)]),
            write(Null, ' .\n')
        ;   true
        ),
        read_loop(S, Write, Null)
    ).
