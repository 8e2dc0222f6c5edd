// Negation as failure and the control constructs: true, fail, conjunction, disjunction, if-then-else
// with its commit, \+ and findall/3 with their subsidiary trees, and the switch that makes them
// ordinary literals again. Trees are compared line by line with dump().
#include <gtest/gtest.h>

#include <algorithm>

#include "resolucion_fixture.h"

namespace resolucion {
namespace {

using testing::answers;
using testing::build;
using testing::dump;
using testing::settings;
using testing::tree_of;

TEST(Control, AnswersOfEachConstruct) {
  const std::string program =
      "e(1). e(2). e(3).\n"
      "r :- fail.\n"
      "q :- \\+ r.\n"
      "p :- \\+ q.\n"
      "s(X) :- ( X = 1, ! ; X = 2 ).\n"
      "s(3).\n"
      "t(X, Y) :- ( e(X) -> Y = si ; Y = no ).\n"
      "u(X) :- ( e(X), X > 1 -> true ).\n";
  struct control_case {
    const char* goal;
    std::vector<std::string> expected;
  };
  const control_case cases[] = {
      {":- true, e(X).", {"{X/1}", "{X/2}", "{X/3}"}},
      {":- e(X), fail.", {}},
      {":- false ; e(X).", {"{X/1}", "{X/2}", "{X/3}"}},
      {":- call((e(X), X > 1)).", {"{X/2}", "{X/3}"}},
      {":- (X = a ; X = b ; X = c).", {"{X/a}", "{X/b}", "{X/c}"}},
      // the textbook chain: r fails finitely, so q holds and p does not
      {":- q.", {"{}"}},
      {":- p.", {}},
      // a cut in a disjunction cuts the clause: s(3) is never tried
      {":- s(X).", {"{X/1}"}},
      {":- t(X, Y).", {"{X/1,Y/si}"}},
      {":- t(4, Y).", {"{Y/no}"}},  // e(4) has no solution: the else branch
      {":- u(X).", {"{X/2}"}},
      {":- (e(X) -> fail ; true).", {}},
      {":- (fail -> X = a ; X = b).", {"{X/b}"}},
      {":- \\+ e(4), X = ok.", {"{X/ok}"}},
      {":- findall(X, e(X), L).", {"{X/X,L/[1,2,3]}"}},
      {":- findall(X-Y, (e(X), e(Y), X > Y), L).", {"{X/X,Y/Y,L/[2-1,3-1,3-2]}"}},
      {":- findall(X, fail, L).", {"{X/X,L/[]}"}},
      {":- findall(X, e(X), [A|_]).", {"{X/X,A/1}"}},
      // the copies at the leaves are fresh: three different variables
      {":- findall(f(Y), e(_), L).", {"{Y/Y,L/[f(_G111),f(_G110),f(_G109)]}"}},
  };
  for (const auto& c : cases) {
    const display_tree tree = tree_of(build(program, c.goal));
    EXPECT_EQ(answers(tree), c.expected) << c.goal << "\n" << testing::join(dump(tree));
  }
}

TEST(Control, DisjunctionKeepsItsOrderWhateverTheSearchRule) {
  settings bottom_up;
  bottom_up.regla_busqueda = busqueda::abajo;
  const display_tree tree = tree_of(build("a(1). a(2).\n", ":- (a(X) ; X = 3).", bottom_up));
  EXPECT_EQ(answers(tree), (std::vector<std::string>{"{X/2}", "{X/1}", "{X/3}"}));
}

TEST(Control, IfThenElseCommitsLikeALocalCut) {
  const display_tree tree = tree_of(build("e(1). e(2).\n", ":- (e(X) -> Y = X ; Y = 0)."));
  EXPECT_EQ(dump(tree), (std::vector<std::string>{
                            "1: e(X)->Y=X;Y=0 | {} | {X/X,Y/Y} | x | 0:1 cl(0) | nodo",
                            "2: e(X), ->, Y=X | {} | {X/X,Y/Y} | e(X)->Y=X;Y=0 | 1:1 prim | nodo",
                            "3: ->, Y=1 | {X/1} | {X/1,Y/Y} | e(X) | 2:1 cl(1) | nodo",
                            "4: Y=1 | {} | {X/1,Y/Y} | -> | 3:1 ac(1) | nodo",
                            "5:  | {Y/1} | {X/1,Y/1} | Y=1 | 4:1 prim | exito",
                            "6: ->, Y=2 | {X/2} | {X/2,Y/Y} | e(X) | 2:1 cl(2) | corte(1)",
                            "7: Y=0 | {} | {X/X,Y/Y} | e(X)->Y=X;Y=0 | 1:1 prim | corte(1)",
                        }));
}

TEST(Control, NegationHangsASubsidiaryTreeFromItsNode) {
  const std::string program = "p :- \\+ q.\nq :- \\+ r.\nr :- fail.\n";
  const display_tree tree = tree_of(build(program, ":- p."));
  // Nodes are numbered as they are made: a subsidiary tree right after its node, before its children.
  EXPECT_EQ(dump(tree), (std::vector<std::string>{
                            "1: p | {} | {} | x | 0:1 cl(0) | nodo",
                            "2: \\+q | {} | {} | p | 1:1 cl(1) | fallo",
                            "3: q | {} | {} | \\+q | 2:1 prim | nodo",
                            "4: \\+r | {} | {} | q | 3:1 cl(2) | nodo",
                            "5: r | {} | {} | \\+r | 4:1 prim | nodo",
                            "6: fail | {} | {} | r | 5:1 cl(3) | fallo",
                            "7:  | {} | {} | \\+r | 4:1 prim | exito",
                        }));
  EXPECT_EQ(tree.nodes[1].subarbol, 3);
  EXPECT_EQ(tree.nodes[3].subarbol, 5);
  EXPECT_EQ(tree.nodes[3].hijos, std::vector<int>{7});
  EXPECT_TRUE(tree.nodes[1].hijos.empty());
}

TEST(Control, UndecidedNegationEndsAtTheDepthLimit) {
  struct undecided_case {
    const char* program;
    const char* goal;
    const char* mark;
  };
  const undecided_case cases[] = {
      // the subsidiary tree of nat(X) never ends: \+ cannot be decided within the limit
      {"nat(0).\nnat(s(X)) :- nat(X).\nbig :- nat(X), X = s(s(s(s(s(s(s(s(s(s(s(s(a)))))))))))).\n", ":- \\+ big.",
       "tope"},
      // p :- \+ p has no SLDNF answer: the nested subsidiary trees reach the depth limit
      {"p :- \\+ p.\n", ":- p.", "tope"},
      // an error in the subsidiary tree is the negation's own
      {"", ":- \\+ X is foo + 1.", "error(type_error(evaluable, foo/0))"},
      // a success decides it even though another branch is undecided
      {"n(0).\nn(s(X)) :- n(X).\n", ":- \\+ n(_).", "fallo"},
  };
  settings s;
  s.nivel = 8;
  for (const auto& c : cases) {
    const display_tree tree = tree_of(build(c.program, c.goal, s));
    const auto negated = std::find_if(tree.nodes.begin(), tree.nodes.end(), [](const display_node& n) {
      return !n.objetivo.empty() && n.objetivo[0].starts_with("\\+");
    });
    ASSERT_NE(negated, tree.nodes.end()) << c.goal;
    EXPECT_NE(negated->subarbol, 0) << c.goal;
    const std::string line = dump(*negated);
    EXPECT_EQ(line.substr(line.rfind("| ") + 2), c.mark) << c.goal << "\n" << testing::join(dump(tree));
  }
}

TEST(Control, FlounderingNegationIsDrawnAsPrologRunsIt) {
  // \+ X = a with X free: X = a succeeds, so the negation fails, although X = b would make it true.
  const display_tree tree = tree_of(build("", ":- \\+ X = a, X = b."));
  EXPECT_EQ(answers(tree), std::vector<std::string>{});
  const display_tree later = tree_of(build("", ":- X = b, \\+ X = a."));
  EXPECT_EQ(answers(later), std::vector<std::string>{"{X/b}"});
  // The node says that its negation had variables left.
  EXPECT_TRUE(tree.nodes[0].con_variables);
  EXPECT_FALSE(later.nodes[1].con_variables);
}

TEST(Control, SwitchedOffTheConstructsAreOrdinaryLiterals) {
  settings off;
  off.negacion = false;
  const display_tree tree = tree_of(build("true.\n\\+(a).\n", ":- true, \\+ a, (b ; c).", off));
  EXPECT_EQ(testing::marks(tree), "nodo nodo fallo") << testing::join(dump(tree));
  EXPECT_EQ(tree.nodes[2].objetivo, std::vector<std::string>{"b;c"});
}

}  // namespace
}  // namespace resolucion
