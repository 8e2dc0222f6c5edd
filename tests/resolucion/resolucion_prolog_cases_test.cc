// Teaching programs on which a tree once disagreed with Prolog: cut in its many places, call/1, a
// clause whose head is a variable, byte-order marks, clashing names. The success leaves must give
// Prolog's answers, in Prolog's order.
#include <gtest/gtest.h>

#include "configuracion/idioma.h"
#include "resolucion/unifica_sf.h"
#include "resolucion_fixture.h"

namespace resolucion {
namespace {

using lines = std::vector<std::string>;

// Takes the leaves in node order, which the tests compare with Prolog's backtracking order. Leaves
// with another end mark add nothing, so a goal that fails and a goal that ends in an error both
// give an empty list. It looks at every node without asking in_main_tree, which suits programs
// that, like those below, use neither findall/3 nor \+.
lines answers(const display_tree& tree) {
  lines out;
  for (const auto& n : tree.nodes)
    if (n.fin == end_mark::exito) out.push_back(n.respuesta);
  return out;
}

TEST(PrologAgreement, AnswersOfTeachingPrograms) {
  const std::string max = "max(X, Y, X) :- X >= Y, !.\nmax(X, Y, Y).\n";
  const std::string member = "mem(X, [X|_]).\nmem(X, [_|T]) :- mem(X, T).\n";
  const std::string negation = "not(G) :- call(G), !, fail.\nnot(_).\np(a).\n";
  struct agreement_case {
    const char* name;
    std::string program;
    std::string goal;
    lines expected;
    seleccion regla = seleccion::izquierda;
  };
  // A goal without variables answers {} once per proof, so the number of entries matters too. In
  // the first case s succeeds twice, through e(a) and e(b), and r succeeds twice after each, which
  // makes four. In the second, 3 >= 1 holds and its cut keeps max/3's second clause from adding
  // A/1, while 1 >= 3 fails and leaves B/3 to that clause.
  const agreement_case cases[] = {
      {"a cut seen by a sibling branch",
       "e(a).\ne(b).\nnothing :- 1 > 2.\ns :- nothing, !.\ns :- e(_).\nr :- !, e(_).\n",
       ":- s, r.",
       {"{}", "{}", "{}", "{}"}},
      {"max/3 twice", max, ":- max(3, 1, A), max(1, 3, B).", {"{A/3,B/3}"}},
      {"grade/2 after grade/2",
       "grade(N, a) :- N >= 90, !.\ngrade(N, b) :- N >= 80, !.\ngrade(_, c).\n",
       ":- grade(95, G), grade(85, H).",
       {"{G/a,H/b}"}},
      {"not/1 twice", negation, ":- not(p(b)), not(p(c)).", {"{}"}},
      {"not/1 of a goal that holds", negation, ":- not(p(c)), not(p(a)).", {}},
      {"a cut after member/2",
       max + member + "big(L, M) :- mem(X, L), max(X, 3, M), M > 3, !.\nbig(_, none).\n",
       ":- big([1, 5, 7], M).",
       {"{M/5}"}},
      {"a cut in a clause of a called predicate",
       "m :- k, !.\nk :- n.\nk :- s.\nn :- !, fail.\ns.\n",
       ":- m.",
       {"{}"}},
      {"two cuts in one clause",
       "p(X) :- q(X), !, r(X), !.\np(9).\nq(1).\nq(2).\nr(1).\nr(3).\n",
       ":- p(X).",
       {"{X/1}"}},
      {"a cut of the goal", "p(1).\np(2).\n", ":- p(X), !.", {"{X/1}"}},
      {"call/1 is opaque to cut",
       "p(X) :- call((q(X), !)).\np(3).\nq(1).\nq(2).\n",
       ":- p(X).",
       {"{X/1}", "{X/3}"}},
      {"call/1 runs a conjunction", "", ":- call((X = 1, (Y = 2, Z = X))).", {"{X/1,Y/2,Z/1}"}},
      {"a body variable that becomes ! cuts nothing",
       "p(X) :- X.\nq(1).\nq(2).\n",
       ":- p(!), q(Y).",
       {"{Y/1}", "{Y/2}"}},
      {"a clause whose head is a variable", "q(1).\nX.\n", ":- q(Y).", {"{Y/1}", "{Y/Y}"}},
      {"byte-order marks", "\xEF\xBB\xBFp(1).\n", "\xEF\xBB\xBF:- p(X).", {"{X/1}"}},
      {"an error leaf with the left-most rule",
       "len([], 0).\nlen([_|T], N) :- N is M + 1, len(T, M).\n",
       ":- len([a, b], N).",
       {}},
      {"the same program drawn right to left",
       "len([], 0).\nlen([_|T], N) :- N is M + 1, len(T, M).\n",
       ":- len([a, b], N).",
       {"{N/2}"},
       seleccion::derecha},
  };
  // Only the selection rule changes from case to case; c.name in the message tells which row of
  // the table failed.
  for (const auto& c : cases) {
    testing::settings s;
    s.regla_seleccion = c.regla;
    EXPECT_EQ(answers(testing::tree_of(testing::build(c.program, c.goal, s))), c.expected) << c.name;
  }
}

TEST(PrologAgreement, TheFirstExampleIsPrunedOnlyWhereItsCutReaches) {
  const display_tree tree = testing::tree_of(testing::build(
      "e(a).\ne(b).\nnothing :- 1 > 2.\ns :- nothing, !.\ns :- e(_).\nr :- !, e(_).\n", ":- s, r."));
  // In order: the goal, nothing's body and the failing 1 > 2, then s's second clause. Its e(a)
  // leads to three inner nodes (r, the cut, e(_)) and two successes, and e(b) repeats the same
  // five.
  EXPECT_EQ(testing::marks(tree), "nodo nodo fallo nodo nodo nodo nodo exito exito nodo nodo nodo exito exito");
  // The cut of r's clause prunes nothing (r has one clause), and the cut of s's clause is never reached.
  for (const auto& n : tree.nodes) EXPECT_NE(n.fin, end_mark::corte) << n.numero;
}

TEST(PrologAgreement, AClauseWhoseHeadIsAVariableMatchesAnyLiteral) {
  const display_tree tree = testing::tree_of(testing::build("X.\n", ":- p."));
  // The head variable is bound to the whole literal p. The goal has no variables of its own, so
  // its answer is the empty substitution.
  EXPECT_EQ(testing::dump(tree.nodes[1]), "2:  | {X1/p} | {} | p | 1:1 cl(1) | exito");
}

// X1 at level 1 and X at level 11 are two variables: their names differ in the arc, and the trace of
// the step, which reads the names back, unifies.
TEST(PrologAgreement, VariablesOfDifferentLevelsNeverShareAName) {
  // A chain with one clause per predicate: p, a1 to a9 and r take eleven steps, so the last node
  // is the leaf at level 11.
  std::string program = "p :- a1(X1).\n";
  for (int i = 1; i < 9; ++i) program += "a" + std::to_string(i) + "(V) :- a" + std::to_string(i + 1) + "(V).\n";
  program += "a9(V) :- r(g(b), V).\nr(X, X).\n";
  const display_tree tree = testing::tree_of(testing::build(program, ":- p.", {.nivel = 20}));
  const display_node& last = tree.nodes.back();
  // The names expected below contain the level, so they mean nothing if the chain has another
  // length.
  ASSERT_EQ(last.nivel, 11);
  // Simply joining name and level would give X11 for both variables; the one from level 1 is
  // written X1_1 instead.
  EXPECT_EQ(last.sustitucion, "{X11/g(b),X1_1/g(b)}");
  EXPECT_EQ(last.objetivo_padre, "r(g(b),X1_1)");
  const configuracion::idioma defaults;
  auto trace = unificasf(tree, last, defaults);
  // Checked first because std::get throws when the variant holds the other alternative.
  ASSERT_TRUE(std::holds_alternative<std::string>(trace));
  EXPECT_TRUE(std::get<std::string>(trace).ends_with("---------> Unifican\n\n")) << std::get<std::string>(trace);

  const display_tree anonymous = testing::tree_of(testing::build("", ":- p(_A, _)."));
  // The goal already uses _A, so the anonymous variable gets the next name, _B.
  EXPECT_EQ(anonymous.nodes[0].objetivo, lines{"p(_A,_B)"});
}

}  // namespace
}  // namespace resolucion
