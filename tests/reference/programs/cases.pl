% Whole programs and goals: case(Program, Goal), the goal as text.
case('familia.pl', "abuelo(juan, Q)").
case('familia.pl', "hermano(ana, H)").
case('familia.pl', "padre(X, Y)").
case('familia.pl', "\\+ nothere(1)").
case('familia.pl', "\\+ padre(ana, _)").
case('familia.pl', "call(1)").
case('familia.pl', "padre(pedro, H), call(H)").
case('familia.pl', "atom([]), padre(X, _)").
case('familia.pl', "atomic([]), padre(X, _)").
case('listas.pl', "miembro(X, [1, a, 2]), Y is X + 1").
case('listas.pl', "concatena(X, Y, [1, 2])").
case('listas.pl', "X = [a|_], X = [_, b]").
case('listas.pl', "concatena(_, [U|_], [p, q])").
case('listas.pl', "longitud([a, b, c], N)").
case('listas.pl', "suma([1, 2, x], S)").
case('listas.pl', "findall(Y, (miembro(X, [1, a]), Y is X * 2), L)").
case('listas.pl', "findall(Y, (miembro(X, [1, 2]), Y is X * 2), L)").
case('listas.pl', "\\+ (miembro(X, [1, a]), _ is X + 1)").
case('listas.pl', "miembro(X, [a, b]), call(X)").
case('excepciones.pl', "division(6, 3, Z)").
case('excepciones.pl', "division(1, 0, Z)").
case('excepciones.pl', "primero_grande([1, 20, 3, 40], G)").
case('excepciones.pl', "primero_grande([1, 2], G)").
case('excepciones.pl', "seguro(miembro(X, [1, 2]), R)").
case('excepciones.pl', "seguro(nothere(1), R)").
case('excepciones.pl', "seguro((miembro(X, [1, a]), Y is X + 1), R)").
case('excepciones.pl', "catch(throw(pelota), otra, true)").
case('excepciones.pl', "catch(throw(f(X)), f(1), true), X = 2").
case('excepciones.pl', "throw(fin)").
case('excepciones.pl', "catch((miembro(X, [1, 2, 3]), X > 1, throw(hallado(X))), hallado(Y), true)").
