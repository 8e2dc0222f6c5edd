// Student-style programs that lean on the built-ins, against SWI-Prolog run on the same files: what
// they print and the answers, interleaved as they come (an answer is written when its success leaf is
// reached), up to the first error. Skipped when swipl is not installed.
#include <gtest/gtest.h>

#include "resolucion_fixture.h"
#include "resolucion_swipl.h"

namespace resolucion {
namespace {

// Runs the goal file's directive, writing "= {Name/Value, ...}" after each answer and "! Error" for
// an error, which ends the run.
constexpr const char* script = R"(
:- initialization(main, main).
pairs([N=V], '$VAR'(N)/V) :- !.
pairs([N=V|T], ('$VAR'(N)/V, R)) :- pairs(T, R).
show([]) :- !, write('= {}'), nl.
show(Vs) :- pairs(Vs, C), write('= '), write_term({C}, [quoted(true), numbervars(true)]), nl.
shown(error(E, _)) :- !, E =.. [F|As], write('! '), write_term(F, [quoted(true)]), write('('),
    atomic_list_concat_q(As, S), write(S), write(')'), nl.
atomic_list_concat_q(As, S) :- findall(T, (member(A, As), format(string(T), "~q", [A])), Ts),
    atomic_list_concat(Ts, ', ', S).
main :- current_prolog_flag(argv, [P, G|_]), consult(P), open(G, read, S),
        read_term(S, (:- Goal), [variable_names(Vs)]), close(S),
        catch(forall(call(Goal), show(Vs)), E, shown(E)).
)";

// Ours: each node's printed text, then its answer when it is a success leaf, in tree order.
std::string ours(const display_tree& tree) {
  std::string out;
  std::size_t piece = 0;
  for (const auto& node : tree.nodes) {
    for (; piece < tree.salida.size() && tree.salida[piece].nodo == node.numero; ++piece)
      out += tree.salida[piece].texto;
    if (node.fin == end_mark::exito) out += "= " + node.respuesta + "\n";
    if (node.fin == end_mark::error) return out + "! " + (node.error ? node.error->termino : "") + "\n";
  }
  return out;
}

TEST(BuiltinPrograms, PrintAndAnswerAsSwiProlog) {
  if (!testing::swipl_available()) GTEST_SKIP() << "swipl is not installed";
  struct program_case {
    const char* program;
    const char* goal;
  };
  const program_case cases[] = {
      // Counting vowels: characters, their classes and codes.
      {"cuenta(P, N) :- atom_chars(P, Cs), vocales(Cs, N).\n"
       "vocales([], 0).\n"
       "vocales([C|Cs], N) :- vocales(Cs, M), ( es_vocal(C) -> N is M + 1 ; N = M ).\n"
       "es_vocal(C) :- char_type(C, alpha), char_code(C, X), atom_codes(aeiou, Vs), en(X, Vs).\n"
       "en(X, [X|_]).\nen(X, [_|T]) :- en(X, T).\n",
       ":- cuenta(murcielago, N), cuenta('', M)."},
      // A table in columns, by failure-driven loop.
      {"tabla(N) :- between(1, N, I), C is I * I, format(\"~w~t~4|~w~t~4+~e~n\", [I, C, C]), fail.\ntabla(_).\n",
       ":- tabla(4), format(\"~a~n\", [fin])."},
      // Sorting words by length.
      {"par(X, L-X) :- atom_length(X, L).\npares([], []).\npares([X|Xs], [P|Ps]) :- par(X, P), pares(Xs, Ps).\n"
       "ordena(Ws, S) :- pares(Ws, Ps), keysort(Ps, S).\n",
       ":- ordena([manzana, pera, kiwi, uva], S), msort([c, a, b, a], M), sort(0, @>=, [2, 3, 1, 3], D)."},
      // Words of a sentence.
      {"a_atomos([], []).\na_atomos([S|Ss], [A|As]) :- atom_string(A, S), a_atomos(Ss, As).\n"
       "mayus([], []).\nmayus([A|As], [M|Ms]) :- upcase_atom(A, M), mayus(As, Ms).\n",
       ":- split_string(\"hola  mundo cruel\", \" \", \" \", Ps), a_atomos(Ps, As), mayus(As, Ms), "
       "atomic_list_concat(Ms, '-', R), sub_atom(R, 0, 4, Resto, Pre), writeq(Ms), nl."},
      // Palindromic numbers, enumerated and cut.
      {"capicua(A) :- atom_chars(A, Cs), invierte(Cs, [], Cs).\n"
       "invierte([], A, A).\ninvierte([X|Xs], A, R) :- invierte(Xs, [X|A], R).\n",
       ":- between(1, 200, N), N > 90, atom_number(A, N), capicua(A), format(\"~w \", [N]), N > 150, !."},
      // A wrong datum: the run stops at the error.
      {"edad(ana, 20).\nedad(juan, veinte).\nedad(eva, 30).\nmayor(X) :- edad(X, E), E > 18, format(\"~a~n\", "
       "[X]).\n",
       ":- mayor(X)."},
      // Terms taken apart and built.
      {"cambia(T, N, V, R) :- functor(T, F, A), functor(R, F, A), copia(A, T, R, N, V).\n"
       "copia(0, _, _, _, _) :- !.\n"
       "copia(I, T, R, N, V) :- ( I =:= N -> arg(I, R, V) ; arg(I, T, X), arg(I, R, X) ), J is I - 1, copia(J, T, "
       "R, N, V).\n",
       ":- cambia(f(a, b, c), 2, z, R), arg(K, R, z), term_to_atom(R, A), length(Par, 2), Par = [x, y]."},
  };
  testing::files f;
  std::string script_file = f.write("script.pl", script);
  testing::settings s;
  s.nivel = 100;
  for (const auto& c : cases) {
    std::string program = f.write("program.pl", c.program);
    std::string goal = f.write("goal.pl", c.goal);
    auto expected = testing::run_program({"swipl", script_file, "--", program, goal});
    ASSERT_TRUE(expected) << c.goal;
    std::string ours_text = ours(testing::tree_of(testing::build(c.program, c.goal, s)));
    EXPECT_EQ(ours_text, *expected) << c.program << c.goal;
  }
}

}  // namespace
}  // namespace resolucion
