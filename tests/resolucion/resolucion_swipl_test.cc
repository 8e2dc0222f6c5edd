// Differential test: for pure programs (no cut), the computed answers of the success leaves, in tree
// order, are SWI-Prolog's answers in backtracking order. Skipped when swipl is not installed.
#include <gtest/gtest.h>

#include "resolucion_fixture.h"
#include "resolucion_swipl.h"

namespace resolucion {
namespace {

// Prints every answer of the goal file's directive as {Name/Value, ...}, one per line.
constexpr const char* answers_script = R"(
:- initialization(main, main).
pairs([N=V], '$VAR'(N)/V) :- !.
pairs([N=V|T], ('$VAR'(N)/V, R)) :- pairs(T, R).
show([]) :- !, write('{}'), nl.
show(Vs) :- pairs(Vs, C), write_term({C}, [quoted(true), numbervars(true)]), nl.
main :- current_prolog_flag(argv, [P, G|_]), consult(P), open(G, read, S),
        read_term(S, (:- Goal), [variable_names(Vs)]), close(S),
        forall(call(Goal), show(Vs)).
)";

// Each case runs twice, once in swipl through answers_script and once through build, and the two
// listings are compared as whole strings, so order, repeats and spelling all count. For the mem
// goal both must list 3, 4, 9 and 6 in that order: 1 and 2 fail X > 2, and 5 fails X =\= 5.
TEST(Swipl, SuccessLeavesGiveTheReferenceAnswersInOrder) {
  if (!testing::swipl_available()) GTEST_SKIP() << "swipl is not installed";
  struct pure_case {
    const char* program;
    const char* goal;
  };
  const pure_case cases[] = {
      {"app([], L, L).\napp([H|T], L, [H|R]) :- app(T, L, R).\n", ":- app(X, Y, [1,2,3])."},
      {"parent(tom, bob).\nparent(tom, liz).\nparent(bob, ann).\nparent(bob, pat).\nparent(pat, jim).\n"
       "gp(X, Z) :- parent(X, Y), parent(Y, Z).\n",
       ":- gp(A, B)."},
      {"len([], 0).\nlen([_|T], N) :- len(T, M), N is M + 1.\n", ":- len([a,b,c,d], N)."},
      {"mem(X, [X|_]).\nmem(X, [_|T]) :- mem(X, T).\n", ":- mem(X, [3,1,4,1,5,9,2,6]), X > 2, X =\\= 5."},
      {"fib(0, 0).\nfib(1, 1).\nfib(N, F) :- N > 1, A is N - 1, B is N - 2, fib(A, FA), fib(B, FB), F is FA + "
       "FB.\n",
       ":- fib(4, F)."},
      {"sel(X, [X|T], T).\nsel(X, [H|T], [H|R]) :- sel(X, T, R).\nperm([], []).\n"
       "perm(L, [H|T]) :- sel(H, L, R), perm(R, T).\n",
       ":- perm([1,2,3], P)."},
      {"rev([], A, A).\nrev([H|T], A, R) :- rev(T, [H|A], R).\n"
       "pal(L) :- rev(L, [], R), L == R.\nw(f(a, g(b)), [x, 'Y z']).\nw(1.5, \"s\").\nw(a + b * c, -1).\n",
       ":- w(X, Y), rev([X, Y], [], R), X \\= 1, Z =.. [h, X]."},
      {"q(X) :- X @< b.\nv(a).\nv(b).\nv(c).\n", ":- v(X), q(X), atom(X), \\+(fail) \\= fail."},
  };
  testing::files f;
  std::string script = f.write("answers.pl", answers_script);
  for (const auto& c : cases) {
    std::string program = f.write("program.pl", c.program);
    std::string goal = f.write("goal.pl", c.goal);
    // The arguments after -- reach main as [P, G|_], so the program path must come before the goal
    // path.
    auto expected = testing::run_program({"swipl", script, "--", program, goal});
    // Ends the test when swipl gave no result, because expected is dereferenced below.
    ASSERT_TRUE(expected) << c.goal;

    testing::settings s;
    // The limit must exceed the longest derivation of these cases; otherwise a tope leaf would
    // stand where swipl finds an answer.
    s.nivel = 100;
    std::string ours;
    // Nodes are stored in depth-first order, so a plain scan meets the success leaves in
    // backtracking order.
    for (const auto& node : testing::tree_of(testing::build(c.program, c.goal, s)).nodes)
      if (node.fin == end_mark::exito) ours += node.respuesta + "\n";
    EXPECT_EQ(ours, *expected) << c.program << c.goal;
    // Two empty listings would compare equal, so a case without answers must fail here.
    EXPECT_FALSE(ours.empty()) << c.goal;
  }
}

}  // namespace
}  // namespace resolucion
