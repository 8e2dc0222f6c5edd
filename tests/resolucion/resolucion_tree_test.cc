/*
 * Builds derivation trees from small program and goal texts and checks them node by node against
 * exact expected results. Most tests go from build through tree_of to dump, which gives a line per
 * node, or marks, which gives just the end marks; the file and memory guard tests call
 * resolver_xpce with a build_request instead. Settings choose the selection and search rules, the
 * depth limit, loop detection and what follows an error. Nodes are numbered from 1 in depth-first
 * order, so node n is nodes[n - 1], and parent and child links hold numbers, not indexes.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "resolucion/node_kind.h"
#include "resolucion_fixture.h"

namespace resolucion {
namespace {

using testing::build;
using testing::dump;
using testing::marks;
using testing::settings;
using testing::tree_of;
using lines = std::vector<std::string>;

// Shows how to read a dump line: number and goals, the step's substitution, the answer so far, the
// literal resolved in the parent, then parent:selected position with the step, and the end mark.
// Steps are cl(n) for clause n counted from 1, prim for a built-in and ac(n) for a cut back to
// node n; the root has parent 0 and cl(0).
TEST(Tree, WorkedExample) {
  auto out = build("p(X) :- q(X).\np(a).\nq(b).\n", ":- p(Z).\n");
  const lines expected = {
      "1: p(Z) | {} | {Z/Z} | x | 0:1 cl(0) | nodo",
      "2: q(Z) | {X1/Z} | {Z/Z} | p(Z) | 1:1 cl(1) | nodo",
      "3:  | {Z/b} | {Z/b} | q(Z) | 2:1 cl(3) | exito",
      "4:  | {Z/a} | {Z/a} | p(Z) | 1:1 cl(2) | exito",
  };
  EXPECT_EQ(dump(tree_of(out)), expected);
  const auto& tree = tree_of(out);
  // Node 3 lies below node 2, so the root's second child is number 4.
  EXPECT_EQ(tree.nodes[0].hijos, (std::vector<int>{2, 4}));
  EXPECT_EQ(tree.nodes[2].padre, 2);
  // Nodes 2 and 4 are the root's two children; their factors lie evenly on both sides of zero.
  EXPECT_DOUBLE_EQ(tree.nodes[1].factor_multiplicativo, -0.5);
  EXPECT_DOUBLE_EQ(tree.nodes[3].factor_multiplicativo, 0.5);
  ASSERT_EQ(tree.programa.size(), 3u);
  EXPECT_EQ(tree.programa[0].cabeza, "p(X)");
  EXPECT_EQ(tree.programa[0].cuerpo, lines{"q(X)"});
}

// The same program is run with a condition that holds and one that fails. A pruned alternative
// stays in the tree as an unexpanded leaf marked corte(n), where n is the node the cut went back
// to.
TEST(Cut, MaxPrunesTheSecondClauseOnlyWhenTheCutIsReached) {
  const std::string program = "max(X, Y, X) :- X >= Y, !.\nmax(X, Y, Y).\n";
  // 3>=1 holds, so node 4 is reached by the cut, ac(1), and node 5, the second clause's child of
  // node 1, becomes corte(1) although its goal is already empty.
  EXPECT_EQ(dump(tree_of(build(program, ":- max(3, 1, M)."))),
            (lines{"1: max(3,1,M) | {} | {M/M} | x | 0:1 cl(0) | nodo",
                   "2: 3>=1, ! | {X1/3,Y1/1,M/3} | {M/3} | max(3,1,M) | 1:1 cl(1) | nodo",
                   "3: ! | {} | {M/3} | 3>=1 | 2:1 prim | nodo", "4:  | {} | {M/3} | ! | 3:1 ac(1) | exito",
                   "5:  | {X1/3,Y1/1,M/1} | {M/1} | max(3,1,M) | 1:1 cl(2) | corte(1)"}));
  // 1>=3 fails at node 2 before the cut is selected, so the second clause is still used and gives
  // M/3.
  EXPECT_EQ(dump(tree_of(build(program, ":- max(1, 3, M)."))),
            (lines{"1: max(1,3,M) | {} | {M/M} | x | 0:1 cl(0) | nodo",
                   "2: 1>=3, ! | {X1/1,Y1/3,M/1} | {M/1} | max(1,3,M) | 1:1 cl(1) | fallo",
                   "3:  | {X1/1,Y1/3,M/3} | {M/3} | max(1,3,M) | 1:1 cl(2) | exito"}));
}

TEST(Cut, NestedCutsPruneTheirOwnAlternatives) {
  auto out =
      build("a(X) :- b(X), !, c(X).\na(z).\nb(X) :- d(X), !.\nb(2).\nd(1).\nd(3).\nc(1).\nc(2).\n", ":- a(X).");
  // The cut of b's first clause runs at node 4 and goes back to node 2, where b(X) was called: it
  // removes d's second clause (node 8) and b's second clause (node 9). The cut of a's clause runs
  // at node 5 and goes back to node 1, removing node 10. Two cuts stand side by side in node 4,
  // and each must keep its own target.
  EXPECT_EQ(dump(tree_of(out)),
            (lines{"1: a(X) | {} | {X/X} | x | 0:1 cl(0) | nodo",
                   "2: b(X), !, c(X) | {X1/X} | {X/X} | a(X) | 1:1 cl(1) | nodo",
                   "3: d(X), !, !, c(X) | {X2/X} | {X/X} | b(X) | 2:1 cl(3) | nodo",
                   "4: !, !, c(1) | {X/1} | {X/1} | d(X) | 3:1 cl(5) | nodo",
                   "5: !, c(1) | {} | {X/1} | ! | 4:1 ac(2) | nodo", "6: c(1) | {} | {X/1} | ! | 5:1 ac(1) | nodo",
                   "7:  | {} | {X/1} | c(1) | 6:1 cl(7) | exito",
                   "8: !, !, c(3) | {X/3} | {X/3} | d(X) | 3:1 cl(6) | corte(2)",
                   "9: !, c(2) | {X/2} | {X/2} | b(X) | 2:1 cl(4) | corte(2)",
                   "10:  | {X/z} | {X/z} | a(X) | 1:1 cl(2) | corte(1)"}));
}

// Every cell appended by one step stands for that step's node, so a cut that reaches an earlier
// cell of the same step still names the node whose alternatives it removes.
TEST(Cut, SeveralCutBearingChildrenAllBelongToTheirNode) {
  auto out = build("p(X) :- X = 1, !.\np(X) :- X = 2, !.\np(3).\n", ":- p(X), !.");
  // Node 3 holds the clause's cut followed by the goal's cut. Both go back to node 1, the first
  // because p(X) was called there and the second because it belongs to the root's goal, so both
  // steps read ac(1).
  EXPECT_EQ(dump(tree_of(out)),
            (lines{"1: p(X), ! | {} | {X/X} | x | 0:1 cl(0) | nodo",
                   "2: X=1, !, ! | {X1/X} | {X/X} | p(X) | 1:1 cl(1) | nodo",
                   "3: !, ! | {X/1} | {X/1} | X=1 | 2:1 prim | nodo", "4: ! | {} | {X/1} | ! | 3:1 ac(1) | nodo",
                   "5:  | {} | {X/1} | ! | 4:1 ac(1) | exito",
                   "6: X=2, !, ! | {X1/X} | {X/X} | p(X) | 1:1 cl(2) | corte(1)",
                   "7: ! | {X/3} | {X/3} | p(X) | 1:1 cl(3) | corte(1)"}));
  // The second clause's cut, reached after the first clause failed, prunes the third clause.
  auto second = build("p(X) :- X = 5, X = 1, !.\np(X) :- X = 2, !.\np(3).\n", ":- p(X).");
  // Node 2 starts the first clause and node 3 fails at 5 = 1, before its cut. Nodes 4 to 6 follow
  // the second clause to its answer, and its cut turns p(3), node 7, into corte(1).
  EXPECT_EQ(marks(tree_of(second)), "nodo nodo fallo nodo nodo exito corte(1)");
}

// A `!` of the goal cuts back to the root, as at Prolog's top level.
TEST(Cut, CutOfTheGoalBelongsToTheRoot) {
  EXPECT_EQ(dump(tree_of(build("p.\n", ":- p, !."))),
            (lines{"1: p, ! | {} | {} | x | 0:1 cl(0) | nodo", "2: ! | {} | {} | p | 1:1 cl(1) | nodo",
                   "3:  | {} | {} | ! | 2:1 ac(1) | exito"}));
}

TEST(Loops, AncestorsAlwaysOtherBranchesOnlyWithDetection) {
  struct loop_case {
    const char* program;
    const char* goal;
    bool detection;
    int nivel;
    const char* expected;
  };
  // In ciclo(n, kind), n is the earlier node that is repeated: ciclica when it is an ancestor,
  // repetida when it lies on another branch. In the last case node 4 repeats its ancestor 2 and
  // node 5 repeats node 3, which belongs to the first branch.
  const loop_case cases[] = {
      {"p(X) :- p(X).\n", ":- p(A).", false, 10, "nodo ciclo(1, ciclica)"},
      {"p(X) :- p(X).\n", ":- p(A).", true, 10, "nodo ciclo(1, ciclica)"},
      {"a :- b.\na :- b.\nb.\n", ":- a.", true, 10, "nodo nodo exito ciclo(2, repetida)"},
      {"a :- b.\na :- b.\nb.\n", ":- a.", false, 10, "nodo nodo exito nodo exito"},
      {"nat(s(Y)) :- nat(Y).\n", ":- nat(X).", true, 3, "nodo nodo nodo tope"},
      // A goal that holds ! is never compared, even when it repeats its ancestor.
      {"p :- q, !.\nq :- p, !.\n", ":- p.", true, 5, "nodo nodo nodo nodo nodo tope"},
      // Same goals and answers, but the answer term sits elsewhere in the goals: no loop.
      {"p(X, Y) :- p(Y, X).\n", ":- p(A, B).", false, 4, "nodo nodo ciclo(1, ciclica)"},
      // With detection, a node of another branch counts too.
      {"r :- s.\nr :- t.\ns :- t.\nt :- s.\n", ":- r.", true, 6,
       "nodo nodo nodo ciclo(2, ciclica) ciclo(3, repetida)"},
  };
  for (const auto& c : cases) {
    settings s;
    s.deteccion_ciclos = c.detection;
    // The root is at depth 0 and a node at depth nivel is not expanded, so limit 3 on the nat goal
    // gives three nodo marks and then tope.
    s.nivel = c.nivel;
    EXPECT_EQ(marks(tree_of(build(c.program, c.goal, s))), c.expected) << c.program << c.goal;
  }
}

TEST(Rules, BuiltInSteps) {
  struct rule_case {
    const char* goal;
    const char* expected;  // the second node's dump, or its absence
  };
  // The program is empty, so the outcome comes from the built-in alone. Note the pairs that
  // differ: 2 =:= 2.0 compares values and succeeds, while 1 == 1.0 compares terms and fails.
  // call(X = 1) takes a step of its own that leaves X=1 as the next goal, hence nodo rather than
  // exito.
  const rule_case cases[] = {
      {":- X = f(Y).", "2:  | {X/f(Y)} | {X/f(Y),Y/Y} | X=f(Y) | 1:1 prim | exito"},
      {":- f(X) = g(Y).", ""},
      {":- a \\= b.", "2:  | {} | {} | a\\=b | 1:1 prim | exito"},
      {":- X \\= a.", ""},
      {":- X is 2 + 3.", "2:  | {X/5} | {X/5} | X is 2+3 | 1:1 prim | exito"},
      {":- 4 is 2 + 3.", ""},
      {":- X =.. [f, a].", "2:  | {X/f(a)} | {X/f(a)} | X=..[f,a] | 1:1 prim | exito"},
      {":- f(b, c) =.. L.", "2:  | {L/[f,b,c]} | {L/[f,b,c]} | f(b,c)=..L | 1:1 prim | exito"},
      {":- a =.. [a].", "2:  | {} | {} | a=..[a] | 1:1 prim | exito"},
      {":- 3 > 2.", "2:  | {} | {} | 3>2 | 1:1 prim | exito"},
      {":- 2 =:= 2.0.", "2:  | {} | {} | 2=:=2.0 | 1:1 prim | exito"},
      {":- 1 == 1.0.", ""},
      {":- f(X) =@= f(Y).", "2:  | {} | {X/X,Y/Y} | f(X)=@=f(Y) | 1:1 prim | exito"},
      {":- b @< a.", ""},
      {":- var(X).", "2:  | {} | {X/X} | var(X) | 1:1 prim | exito"},
      {":- atom(1).", ""},
      {":- call(X = 1).", "2: X=1 | {} | {X/X} | call(X=1) | 1:1 prim | nodo"},
      {":- nl.", "2:  | {} | {} | nl | 1:1 prim | exito"},
      {":- true.", "2:  | {} | {} | true | 1:1 prim | exito"},
  };
  for (const auto& c : cases) {
    const auto& tree = tree_of(build("", c.goal));
    ASSERT_FALSE(tree.nodes.empty()) << c.goal;
    // A built-in that fails makes no child: the root itself is marked fallo.
    if (*c.expected == 0) {
      EXPECT_EQ(marks(tree), "fallo") << c.goal;
    } else {
      // Must be fatal, since nodes[1] is read next.
      ASSERT_GE(tree.nodes.size(), 2u) << c.goal;
      EXPECT_EQ(dump(tree.nodes[1]), c.expected) << c.goal;
    }
  }
}

TEST(Rules, ProgramClausesForBuiltInFormsAreNeverUsed) {
  // Used as a clause, a = b would give a success, and write(_) would make the second goal fail;
  // both results show that the built-in was taken instead.
  EXPECT_EQ(marks(tree_of(build("a = b.\nwrite(_) :- fail.\n", ":- a = b."))), "fallo");
  EXPECT_EQ(marks(tree_of(build("write(_) :- fail.\n", ":- write(x)."))), "nodo exito");
}

// An error raised at the selected literal ends that branch as an error leaf, which keeps the literal
// selected, its ISO term and the variable that had no value, shown by its name in the node.
TEST(Rules, ErrorsRaisedByBuiltInsEndTheirBranch) {
  struct error_case {
    const char* goal;
    const char* marks;
    const char* termino;
    const char* culpable;
  };
  // The culprit is the variable without a value, not the first one in the expression: in N is Y +
  // M * 2, Y is already 2, so M is named. An unknown evaluable names foo/0, and division by zero
  // has no variable to name.
  const error_case cases[] = {
      {":- 3 > X.", "error(instantiation_error)", "instantiation_error", "X"},
      {":- X is foo + 1.", "error(type_error(evaluable, foo/0))", "type_error(evaluable, foo/0)", "foo/0"},
      {":- X = 1, Y.", "nodo error(instantiation_error)", "instantiation_error", "Y"},
      {":- X =.. [F, a].", "error(instantiation_error)", "instantiation_error", "F"},
      {":- X =.. L.", "error(instantiation_error)", "instantiation_error", "L"},
      {":- call(X).", "error(instantiation_error)", "instantiation_error", "X"},
      {":- Y = 2, N is Y + M * 2.", "nodo error(instantiation_error)", "instantiation_error", "M"},
      {":- X is 1 // 0.", "error(evaluation_error(zero_divisor))", "evaluation_error(zero_divisor)", ""},
  };
  for (const auto& c : cases) {
    const display_tree tree = tree_of(build("", c.goal));
    EXPECT_EQ(marks(tree), c.marks) << c.goal;
    // With the default setting the run ends at the error, so the error leaf is the last node made.
    const display_node& leaf = tree.nodes.back();
    ASSERT_TRUE(leaf.error) << c.goal;
    EXPECT_EQ(leaf.error->termino, c.termino) << c.goal;
    EXPECT_EQ(leaf.error->culpable, c.culpable) << c.goal;
    // A tree with an error leaf does not count as complete, since answers may lie beyond it.
    EXPECT_FALSE(resumen(tree).completo) << c.goal;
  }
  // As in Prolog, the error ends the run: the second clause's answer is never reached. Going on past
  // errors builds it.
  const std::string program = "p(X) :- X > 0.\np(1).\n";
  EXPECT_EQ(marks(tree_of(build(program, ":- p(Y), Y >= 1."))), "nodo error(instantiation_error)");
  settings on;
  // Going on lets the second clause add nodes 3 and 4: 1 >= 1, then the answer.
  on.after_error = tras_error::seguir;
  const display_tree tree = tree_of(build(program, ":- p(Y), Y >= 1.", on));
  EXPECT_EQ(marks(tree), "nodo error(instantiation_error) nodo exito");
  EXPECT_EQ(tree.nodes[1].seleccionado, 1);
  // The clause wrote X, but the culprit carries the name the node shows, which is the goal's Y.
  EXPECT_EQ(tree.nodes[1].error->culpable, "Y");
}

TEST(Rules, OutputIsPrintedWhenItsStepIsMade) {
  auto out = build("p(1).\np(2).\n", ":- p(X), write(X), write(' '), writeln(f('A', \"s\")), nl.");
  // Text is written without quotes, so 'A' and "s" print as A and s. The two line ends come from
  // writeln and from nl.
  EXPECT_EQ(out.printed, "1 f(A,s)\n\n2 f(A,s)\n\n");
  // Each piece with the node whose selected literal printed it.
  std::vector<std::string> pieces;
  for (const printed_text& piece : tree_of(out).salida)
    pieces.push_back(std::to_string(piece.nodo) + ":" + piece.texto);
  // Node 6 is the first branch's success leaf and prints nothing, so the second branch's output
  // starts at node 7.
  EXPECT_EQ(pieces, (lines{"2:1", "3: ", "4:f(A,s)\n", "5:\n", "7:2", "8: ", "9:f(A,s)\n", "10:\n"}));
  auto unbound = build("", ":- write(g(_)).");
  // The number after _G varies from run to run, so just the prefix is compared.
  EXPECT_EQ(unbound.printed.substr(0, 4), "g(_G");
}

TEST(Rules, SelectionRulesPlaceTheBodyAtTheSelectedLiteral) {
  const std::string program = "a :- x, y.\nc :- x, y.\nb :- x, y.\n";
  settings right;
  right.regla_seleccion = seleccion::derecha;
  // x and y have no clauses; with this setting the search simply fails on them, giving the fallo
  // marks below.
  right.unknown_procedures = desconocido::fallo;
  settings left;
  left.unknown_procedures = desconocido::fallo;
  // The body of c takes its place, giving four literals, and the right-most one is selected next:
  // hence 1:4, parent 1 and position 4.
  EXPECT_EQ(dump(tree_of(build(program, ":- a, b, c.", right)).nodes[1]),
            "2: a, b, x, y | {} | {} | c | 1:4 cl(2) | fallo");
  EXPECT_EQ(dump(tree_of(build(program, ":- a, b, c.", left)).nodes[1]),
            "2: x, y, b, c | {} | {} | a | 1:1 cl(1) | fallo");
  // The goal of call/1 goes to the front of the remaining literals, unlike a clause body, which
  // stays where its literal was.
  EXPECT_EQ(tree_of(build("", ":- a, b, call(c).", right)).nodes[1].objetivo, (lines{"c", "a", "b"}));

  // A random selection finds the middle literal for some seed; the body then replaces it in place.
  settings random;
  random.regla_seleccion = seleccion::indeterminada;
  bool middle_seen = false;
  // Which seed picks the middle literal is not fixed, so seeds are tried until one does; the check
  // after the loop fails if none did.
  for (std::uint64_t seed = 1; seed < 40 && !middle_seen; ++seed) {
    random.seed = seed;
    const auto& tree = tree_of(build(program, ":- a, b, c.", random));
    int p = tree.nodes[0].seleccionado;
    // Positions count from 1, and the root has three literals.
    ASSERT_TRUE(p >= 1 && p <= 3);
    if (p == 2) {
      middle_seen = true;
      EXPECT_EQ(tree.nodes[1].objetivo, (lines{"a", "x", "y", "c"}));
    }
  }
  EXPECT_TRUE(middle_seen);
}

TEST(Rules, SearchRulesOrderTheMatchingClauses) {
  const std::string program = "q(1).\nq(2).\nr.\nq(3).\nq(4).\n";
  // Gives the clause numbers of the root's children in the order they were tried. Clause numbers
  // count over the whole program, so r takes 3 and the q facts are 1, 2, 4 and 5.
  auto clauses = [](const display_tree& tree) {
    std::vector<int> out;
    for (int child : tree.nodes[0].hijos) out.push_back(tree.nodes[child - 1].paso_numero);
    return out;
  };
  EXPECT_EQ(clauses(tree_of(build(program, ":- q(X)."))), (std::vector<int>{1, 2, 4, 5}));
  settings down;
  down.regla_busqueda = busqueda::abajo;
  const auto& reversed = tree_of(build(program, ":- q(X).", down));
  EXPECT_EQ(clauses(reversed), (std::vector<int>{5, 4, 2, 1}));
  // Node numbers follow the order of the search, not of the source: clause 5, tried first, becomes
  // node 2.
  EXPECT_EQ(reversed.nodes[0].hijos.front(), 2);

  settings random;
  random.regla_busqueda = busqueda::indeterminada;
  random.seed = 7;
  auto first = clauses(tree_of(build(program, ":- q(X).", random)));
  EXPECT_EQ(first, clauses(tree_of(build(program, ":- q(X).", random))));  // same seed, same tree
  // The random order itself is not fixed here, so sorting checks that no matching clause was lost
  // or repeated.
  auto sorted = first;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 4, 5}));
}

TEST(Tree, DepthLimitAndNumbering) {
  settings one;
  one.nivel = 1;
  // Both children are at depth 1, the limit. The first one has an empty goal and is still marked
  // tope, so the limit comes before success.
  EXPECT_EQ(marks(tree_of(build("p.\np :- q.\n", ":- p.", one))), "nodo tope tope");

  // The root's first child has a subtree of 5 nodes, so the second child is number 7.
  const auto& tree = tree_of(build("r :- s.\nr.\ns :- t.\ns :- u.\nt.\nu.\n", ":- r."));
  // Node 2 is s; below it lie t with its success (3, 4) and u with its success (5, 6), so the fact
  // r becomes node 7.
  EXPECT_EQ(tree.nodes[0].hijos, (std::vector<int>{2, 7}));
  EXPECT_EQ(marks(tree), "nodo nodo nodo exito nodo exito exito");
}

TEST(Naming, NamesOfGoalAndRenamedClauseVariables) {
  auto out =
      build("p(Lista) :- q(Lista).\nq(Lista) :- r(Lista).\nr(Lista).\n", ":- p(X1, _), Y = a + b.\n:- ignored.");
  // The goal p/2 does not match; only the texts of the root matter here.
  const auto& root = tree_of(out).nodes[0];
  // Clause variables are renamed by adding the depth, as in X1, so the goal's own X1 is shown as
  // X1A to stay distinct. The anonymous variable gets the name _A but is left out of the answer.
  // Only the first directive of the file is used.
  EXPECT_EQ(root.objetivo, (lines{"p(X1A,_A)", "Y=a+b"}));
  EXPECT_EQ(root.respuesta, "{X1A/X1A,Y/Y}");
  EXPECT_EQ(root.objetivo_padre, "x");
  EXPECT_EQ(root.sustitucion, "{}");

  const auto& chain =
      tree_of(build("p(Lista) :- q(Lista).\nq(Lista) :- r(Lista).\nr([]).\n", ":- p(L), Y = a + b."));
  // The suffix is the depth of the step, so one source name stays distinct along a branch: Lista1
  // at depth 1, Lista2 at depth 2.
  EXPECT_EQ(chain.nodes[1].sustitucion, "{Lista1/L}");
  EXPECT_EQ(chain.nodes[2].sustitucion, "{Lista2/L}");
  EXPECT_EQ(chain.programa[0].cabeza, "p(Lista)");
  EXPECT_EQ(chain.nodes.back().respuesta, "{L/[],Y/(a+b)}");

  const auto& anonymous = tree_of(build("p(X, _) :- q(X, _).\nq(1, 2).\n", ":- p(A, B)."));
  // Each _ is a separate variable, so head and body get _A and _B; the depth is then added as for
  // named variables, giving _A1 and _B1.
  EXPECT_EQ(anonymous.programa[0].cabeza, "p(X,_A)");
  EXPECT_EQ(anonymous.programa[0].cuerpo, lines{"q(X,_B)"});
  EXPECT_EQ(anonymous.nodes[1].objetivo, lines{"q(A,_B1)"});
  EXPECT_EQ(anonymous.nodes[1].sustitucion, "{X1/A,_A1/B}");
}

TEST(Files, ReadErrorsNameTheFileAsTyped) {
  testing::files f;
  f.write("prog.pl", "p.\n");
  f.write("goal.pl", ":- p.\n");
  f.write("bad.pl", "p.\nq(.\n");
  f.write("fact.pl", "p.\n");
  f.write("empty.pl", "");
  // Calls the resolver with paths exactly as a user would type them, so that messages can be
  // checked against that spelling.
  auto run = [&](const std::string& goal, const std::string& program) {
    prolog::random_source random(1);
    build_request request(random);
    request.objetivo = goal;
    request.programa = program;
    return resolver_xpce(request);
  };
  // The pointer leads into the argument, so each result is kept in a named variable while it is
  // examined.
  auto failure = [](const result_of_build& r) { return std::get_if<failure_message>(&r); };

  // Both names lack .pl and the files are still found.
  EXPECT_TRUE(std::holds_alternative<display_tree>(run(f.path("goal"), f.path("prog"))));
  // Neither file exists; the goal's name is the one reported.
  auto missing_goal = run(f.path("none"), f.path("none_either"));
  ASSERT_TRUE(failure(missing_goal));
  EXPECT_EQ(failure(missing_goal)->key, "error_nombre_fichero");
  EXPECT_EQ(std::get<std::string>(failure(missing_goal)->args[0]), f.path("none"));

  auto missing_program = run(f.path("goal.pl"), f.path("prog.PL"));
  ASSERT_TRUE(failure(missing_program));
  EXPECT_EQ(std::get<std::string>(failure(missing_program)->args[0]), f.path("prog.PL"));

  auto syntax = run(f.path("goal"), f.path("bad"));
  ASSERT_TRUE(failure(syntax));
  EXPECT_EQ(failure(syntax)->key, "error_lectura_fichero");
  ASSERT_EQ(failure(syntax)->args.size(), 5u);
  EXPECT_EQ(std::get<std::string>(failure(syntax)->args[0]), f.path("bad"));
  EXPECT_EQ(std::get<std::string>(failure(syntax)->args[1]), "sintaxis_end_of_clause");
  EXPECT_EQ(std::get<long long>(failure(syntax)->args[2]), 2);
  EXPECT_EQ(std::get<long long>(failure(syntax)->args[3]), 3);
  EXPECT_EQ(std::get<std::string>(failure(syntax)->args[4]), "q(.\n  ^");

  // The goal is told first: its syntax error before a program that cannot be read.
  f.write("bad_goal.pl", ":- q(.\n");
  auto goal_first = run(f.path("bad_goal"), f.path("none"));
  ASSERT_TRUE(failure(goal_first));
  EXPECT_EQ(failure(goal_first)->key, "error_lectura_fichero");

  // Both files can be read, but neither holds a directive, so the failure has another key than a
  // syntax error.
  for (const char* goal : {"fact", "empty"}) {
    auto not_directive = run(f.path(goal), f.path("prog"));
    ASSERT_TRUE(failure(not_directive));
    EXPECT_EQ(failure(not_directive)->key, "error_creacion_arbol");
    EXPECT_EQ(std::get<std::string>(failure(not_directive)->args[0]), "objetivo(systax error in objetive file)");
  }
}

// Terms with 100000 list elements or 50000 nested levels could exhaust the stack wherever code
// recurses once per element or level, so reading, unifying and printing are all put through them.
TEST(Tree, LongListsAndDeepTermsInGoals) {
  std::string list = "[";
  for (int i = 0; i < 100000; ++i) list += (i ? "," : "") + std::to_string(i);
  list += "]";
  std::string deep = "z";
  for (int i = 0; i < 50000; ++i) deep = "s(" + deep + ")";
  settings s;
  // Detection makes nodes be compared with earlier ones, which takes the large terms through that
  // path too.
  s.deteccion_ciclos = true;
  auto out = build("app([], L, L).\napp([H|T], L, [H|R]) :- app(T, L, R).\nq(X, X).\n",
                   ":- X = " + list + ", q(" + deep + ", D), app([a, b], X, Y).", s);
  const auto& tree = tree_of(out);
  ASSERT_FALSE(tree.nodes.empty());
  EXPECT_EQ(marks(tree), "nodo nodo nodo nodo nodo exito");
  EXPECT_EQ(tree.nodes.back().respuesta.substr(0, 9), "{X/[0,1,2");
}

// Past the budget nothing more is expanded: the tree built so far is kept, every node made but not
// expanded is a depth-limit leaf, and the tree says that the guard stopped it.
TEST(Tree, MemoryGuardKeepsWhatWasBuilt) {
  // Both clauses match at every step and the argument keeps growing, so each expanded node has two
  // children and no goal repeats.
  const std::string program = "n(X) :- n(s(X)).\nn(X) :- n(t(X)).\n";
  testing::files f;
  prolog::random_source random(1);
  build_request request(random);
  request.programa = f.write("p.pl", program);
  request.objetivo = f.write("g.pl", ":- n(z).");
  request.nivel = 100;
  request.max_nodes = 5000;
  auto result = resolver_xpce(request);
  ASSERT_TRUE(std::holds_alternative<display_tree>(result));
  const display_tree& tree = std::get<display_tree>(result);
  EXPECT_EQ(tree.stopped_by, (build_stop{build_limit::node_budget, 5000}));
  // Node 5001 and the siblings still waiting on its branch (at most one per level) are leaves.
  EXPECT_GT(tree.nodes.size(), 5000u);
  EXPECT_LE(tree.nodes.size(), 5000u + 101u);
  for (std::size_t i = 5000; i < tree.nodes.size(); ++i) EXPECT_EQ(tree.nodes[i].fin, end_mark::tope);
  EXPECT_FALSE(resumen(tree).completo);

  request.nivel = 8;
  // With limit 8 the depths 0 to 8 hold 1 + 2 + 4 + ... + 256 = 511 nodes. A budget that is met
  // but not passed must not report a stop.
  request.max_nodes = 511;  // exactly the tree's size
  result = resolver_xpce(request);
  ASSERT_TRUE(std::holds_alternative<display_tree>(result));
  EXPECT_FALSE(std::get<display_tree>(result).stopped_by);
  EXPECT_EQ(std::get<display_tree>(result).nodes.size(), 511u);

  // The byte limit: a budget of 16 nodes allows 16 KiB, which a single goal of long lists exceeds.
  std::string list = "[";
  // The numbers 0 to 4999 take 10 + 180 + 2700 + 16000 = 18890 digits, already more than 16384
  // bytes.
  for (int i = 0; i < 5000; ++i) list += (i ? "," : "") + std::to_string(i);
  request.objetivo = f.write("g.pl", ":- X = " + list + "], n(X).");
  request.max_nodes = 16;
  result = resolver_xpce(request);
  ASSERT_TRUE(std::holds_alternative<display_tree>(result));
  EXPECT_EQ(std::get<display_tree>(result).stopped_by.limit, build_limit::byte_budget);
  // Fewer nodes than the budget shows that the bytes, not the node count, ended the build.
  EXPECT_LT(std::get<display_tree>(result).nodes.size(), 16u);
}

// Whatever grows, the guard stops it with the tree built so far and the limit it reached: the count
// of nodes, a term shared twice over at every step (its whole text doubles, though what is kept is
// shortened), and a number that squares at every step.
TEST(Tree, MemoryGuardStopsEveryKindOfRunaway) {
  struct runaway {
    const char* program;
    const char* goal;
    seleccion rule;
    std::size_t max_nodes;
    build_limit limit;
  };
  // Right-most selection calls perm(R, P) before sel has bound R, so the branch never ends and
  // nodes run out first. f(X,X) holds 2^n copies of a after n steps, and X*X+1 runs 3, 10, 101,
  // 10202, doubling the digits roughly each time.
  const runaway cases[] = {
      {"perm([], []).\nperm(L, [X|P]) :- sel(X, L, R), perm(R, P).\n"
       "sel(X, [X|T], T).\nsel(X, [H|T], [H|R]) :- sel(X, T, R).\n",
       ":- perm([a,b,c,d],P).", seleccion::derecha, 2000, build_limit::node_budget},
      {"g(X) :- g(f(X,X)).\n", ":- g(a).", seleccion::izquierda, 1000, build_limit::byte_budget},
      {"n(X) :- Y is X*X+1, n(Y).\n", ":- n(3).", seleccion::izquierda, 100, build_limit::byte_budget},
  };
  for (const runaway& c : cases) {
    SCOPED_TRACE(c.program);
    testing::files f;
    prolog::random_source random(1);
    build_request request(random);
    request.programa = f.write("p.pl", c.program);
    request.objetivo = f.write("g.pl", c.goal);
    request.nivel = 100;
    request.regla_seleccion = c.rule;
    request.max_nodes = c.max_nodes;
    auto result = resolver_xpce(request);
    ASSERT_TRUE(std::holds_alternative<display_tree>(result));
    const display_tree& tree = std::get<display_tree>(result);
    EXPECT_EQ(tree.stopped_by.limit, c.limit);
    // The guard must leave a real tree behind, not just the root.
    ASSERT_GT(tree.nodes.size(), 2u);
    EXPECT_LE(tree.nodes.size(), c.max_nodes + 101);
    EXPECT_EQ(tree.nodes.back().fin, end_mark::tope);
    EXPECT_FALSE(resumen(tree).completo);
    // The node that the guard stopped keeps its texts, shortened where they are long.
    EXPECT_FALSE(tree.nodes.back().objetivo.empty());
  }
}

TEST(Tree, NodeBudgetsAreCheckedIntegers) {
  EXPECT_EQ(parse_node_budget("5000"), 5000u);
  EXPECT_EQ(parse_node_budget("1"), 1u);
  // The upper bound is inclusive.
  EXPECT_EQ(parse_node_budget(std::to_string(max_node_budget)), max_node_budget);
  // The whole text must be digits: a space, sign or suffix is refused rather than skipped or cut
  // off. Zero and values above the maximum are refused too.
  for (const char* bad : {"abc", "-5", "0", "", " 5", "5k", "+5", "18014398509481984", "1000000001"})
    EXPECT_FALSE(parse_node_budget(bad)) << bad;
}

}  // namespace
}  // namespace resolucion
