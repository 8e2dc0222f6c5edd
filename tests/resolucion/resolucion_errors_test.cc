// Errors as Prolog raises them: unknown procedures (with the predicate the user probably meant),
// calls of what cannot be called, the first error ending the run (or not, when asked to go on), errors
// of subsidiary trees raised in their caller, catch/3 and throw/1, and the program's own changes.
#include <gtest/gtest.h>

#include "prolog/term.h"
#include "resolucion/known_procedures.h"
#include "resolucion_fixture.h"

namespace resolucion {
namespace {

using testing::answers;
using testing::build;
using testing::marks;
using testing::settings;
using testing::tree_of;

// The error term that ends the run, and the node where it is raised; "" and 0 when none does.
std::pair<std::string, int> stop_of(const display_tree& tree) {
  const tree_summary summary = resumen(tree);
  return {summary.first_error_term, summary.first_error};
}

const char* const family = "padre(juan, pedro).\npadre(pedro, ana).\nabuelo(X, Z) :- padre(X, Y), pdare(Y, Z).\n";

TEST(UnknownProcedures, EndInAnExistenceErrorWithTheLikelyIntendedPredicate) {
  struct unknown_case {
    const char* program;
    const char* goal;
    const char* termino;
    const char* hint;
  };
  const unknown_case cases[] = {
      {family, ":- abuelo(juan, Q).", "existence_error(procedure, pdare/2)", "padre/2"},
      {"p(1).\n", ":- p(1, 2).", "existence_error(procedure, p/2)", "p/1"},
      {"long_name(1).\n", ":- lnog_nmae(1).", "existence_error(procedure, lnog_nmae/1)", "long_name/1"},
      {"p(1).\n", ":- zzz.", "existence_error(procedure, zzz/0)", ""},
      {"ab(1).\n", ":- xy(1).", "existence_error(procedure, xy/1)", ""},  // two edits of two letters: too far
      {"'Ta b'(1).\n", ":- 'Tab'(1).", "existence_error(procedure, 'Tab'/1)", "'Ta b'/1"},
      {"member(X, [X|_]).\nmember(X, [_|T]) :- member(X, T).\n", ":- member(X, [a, b]), call(X).",
       "existence_error(procedure, a/0)", ""},
      {"", ":- call(1).", "type_error(callable, 1)", ""},
      {"", ":- X = 3, \\+ X.", "type_error(callable, 3)", ""},
      {"", ":- throw(X).", "instantiation_error", ""},
  };
  for (const auto& c : cases) {
    const display_tree tree = tree_of(build(c.program, c.goal));
    const display_node& leaf = tree.nodes.back();
    ASSERT_EQ(leaf.fin, end_mark::error) << c.goal;
    EXPECT_EQ(leaf.error->termino, c.termino) << c.goal;
    EXPECT_EQ(leaf.error->hint, c.hint) << c.goal;
    EXPECT_EQ(stop_of(tree), std::make_pair(std::string(c.termino), leaf.numero)) << c.goal;
  }
}

TEST(UnknownProcedures, DeclaredDynamicOrUnknownFailingMeansFailure) {
  const std::string declared = ":- dynamic q/1, r/2.\n:- dynamic([s/0]).\n:- discontiguous t/1.\n";
  for (const char* goal : {":- q(1).", ":- r(1, 2).", ":- s.", ":- t(a)."})
    EXPECT_EQ(marks(tree_of(build(declared, goal))), "fallo") << goal;
  settings textbook;
  textbook.unknown_procedures = desconocido::fallo;
  const display_tree tree = tree_of(build(family, ":- abuelo(juan, Q).", textbook));
  EXPECT_EQ(marks(tree), "nodo nodo fallo");
  EXPECT_EQ(stop_of(tree).second, 0);
}

TEST(UnknownProcedures, TheProgramsCallsOfNothingAreFoundBeforeAnyBuild) {
  prolog::term_arena arena;
  const std::string text = std::string(family) +
                           ":- dynamic d/1.\n"
                           "q :- \\+ nada, findall(X, (d(X), otro(X)), _), catch(abuelo(_, _), _, r),\n"
                           "     call(_), assert(x), pdare(1, 2), X is 1 + 2, forall(member(Y), w(Y)).\n";
  auto program = leer_programa("p.pl", text, arena);
  ASSERT_TRUE(std::holds_alternative<programa>(program));
  const programa& clauses = std::get<programa>(program);
  const known_procedures known(clauses);
  std::vector<std::string> found;
  for (const undefined_call& call : known.undefined_calls(clauses))
    found.push_back(std::to_string(call.clause) + ":" + call.indicator);
  EXPECT_EQ(found, (std::vector<std::string>{"3:pdare/2", "5:nada/0", "5:otro/1", "5:r/0", "5:pdare/2",
                                             "5:forall/2", "5:member/1", "5:w/1"}));
}

TEST(ErrorsEndTheRun, NothingAfterTheFirstErrorIsBuiltUnlessAskedToGoOn) {
  const std::string member = "member(X, [X|_]).\nmember(X, [_|T]) :- member(X, T).\n";
  const std::string goal = ":- member(X, [1, a, 2]), Y is X + 1.";
  const display_tree stopped = tree_of(build(member, goal));
  EXPECT_EQ(marks(stopped), "nodo nodo exito nodo error(type_error(evaluable, a/0))");
  EXPECT_EQ(answers(stopped), (std::vector<std::string>{"{X/1,Y/2}"}));
  EXPECT_EQ(stop_of(stopped), std::make_pair(std::string("type_error(evaluable, a/0)"), 5));
  EXPECT_FALSE(stopped.after_error_continues);

  settings on;
  on.after_error = tras_error::seguir;
  const display_tree whole = tree_of(build(member, goal, on));
  EXPECT_EQ(answers(whole), (std::vector<std::string>{"{X/1,Y/2}", "{X/2,Y/3}"}));
  EXPECT_EQ(stop_of(whole).second, 5);  // where Prolog's run ends: the nodes after it are never reached
  EXPECT_TRUE(whole.after_error_continues);
}

TEST(ErrorsEndTheRun, ASubsidiaryTreesErrorIsItsCallers) {
  struct subsidiary_case {
    const char* goal;
    const char* marks;
    int stop;  // the node where the run ends; 0 when it does not end at an error
  };
  const std::string program = "e(1).\ne(a).\n";
  const subsidiary_case cases[] = {
      {":- \\+ nothere(1).",
       "error(existence_error(procedure, nothere/1)) error(existence_error(procedure, nothere/1))", 2},
      {":- findall(Y, (e(X), Y is X + 1), L).",
       "error(type_error(evaluable, a/0)) nodo nodo exito error(type_error(evaluable, a/0))", 5},
      // A success decides the negation before its tree reaches the error, which Prolog never raises.
      {":- \\+ (e(X), Y is X + 1), true.", "fallo nodo nodo exito error(type_error(evaluable, a/0))", 0},
      {":- \\+ \\+ nothere.",
       "error(existence_error(procedure, nothere/0)) error(existence_error(procedure, nothere/0)) "
       "error(existence_error(procedure, nothere/0))",
       3},
  };
  for (const auto& c : cases) {
    const display_tree tree = tree_of(build(program, c.goal));
    EXPECT_EQ(marks(tree), c.marks) << c.goal;
    EXPECT_EQ(stop_of(tree).second, c.stop) << c.goal;
  }
}

TEST(CatchAndThrow, SolutionsOfTheGoalThenTheRecoveryOfWhatItCatches) {
  struct catch_case {
    const char* goal;
    std::vector<std::string> answers;
    const char* stop;  // the error that ends the run; "" for none
  };
  const std::string program = "e(1).\ne(a).\nm(1).\nm(2).\nr(X) :- catch(e(X), _, true), X == 1.\n";
  const catch_case cases[] = {
      {":- catch(m(X), _, true).", {"{X/1}", "{X/2}"}, ""},
      {":- catch(throw(b), b, true).", {"{}"}, ""},
      {":- catch(X is foo + 1, error(type_error(T, C), _), true).", {"{X/X,T/evaluable,C/(foo/0)}"}, ""},
      {":- catch((e(X), Y is X + 1), error(E, _), true).",
       {"{X/1,Y/2,E/E}", "{X/X,Y/Y,E/type_error(evaluable,a/0)}"},
       ""},
      // A catcher that does not unify lets the ball through, ending the run.
      {":- catch(throw(b), c, true).", {}, "b"},
      // The catcher unifies with a copy of the ball: the thrower's variables stay unbound.
      {":- catch(throw(f(X)), f(1), true), X = 2.", {"{X/2}"}, ""},
      // The goal's cut is local to it; the recovery's bindings reach the rest.
      {":- catch((m(X), !), _, true), m(Y).", {"{X/1,Y/1}", "{X/1,Y/2}"}, ""},
      {":- catch(throw(t(1)), t(X), Y = X), Y > 0.", {"{X/1,Y/1}"}, ""},
      {":- catch(nothere, error(existence_error(procedure, P), _), true).", {"{P/(nothere/0)}"}, ""},
      {":- r(X).", {"{X/1}"}, ""},
  };
  for (const auto& c : cases) {
    const display_tree tree = tree_of(build(program, c.goal));
    EXPECT_EQ(answers(tree), c.answers) << c.goal << "\n" << testing::join(testing::dump(tree));
    EXPECT_EQ(stop_of(tree).first, c.stop) << c.goal;
  }
}

// Prolog meets an error of catch/3's goal only when backtracking comes back into the goal: each earlier
// solution goes on with the rest first, and an error there is the one that ends the run.
TEST(CatchAndThrow, TheGoalsSolutionsGoOnBeforeItsLaterError) {
  struct later_case {
    const char* goal;
    const char* marks;
    std::vector<std::string> answers;
    int stop;
  };
  const std::string program = "e(1).\ne(a).\n";
  const later_case cases[] = {
      // The catch's last child raises what the catcher lets through.
      {":- catch((e(X), Y is X + 1), c, true), Z = X.",
       "nodo nodo nodo exito error(type_error(evaluable, a/0)) nodo exito error(type_error(evaluable, a/0))",
       {"{X/1,Y/2,Z/1}"},
       8},
      // The first solution's continuation raises its own error before the goal's.
      {":- catch((e(X), Y is X + 1), c, true), Z is Y / 0.",
       "nodo nodo nodo exito error(type_error(evaluable, a/0)) error(evaluation_error(zero_divisor))",
       {},
       6},
      // A cut in the continuation removes the goal's choice: the error is never raised.
      {":- catch((e(X), Y is X + 1), c, true), !.",
       "nodo nodo nodo exito error(type_error(evaluable, a/0)) nodo exito corte(1)",
       {"{X/1,Y/2}"},
       0},
      {":- catch((e(X) ; throw(b)), b, X = c).",
       "nodo nodo nodo exito exito error(b) exito exito nodo exito",
       {"{X/1}", "{X/a}", "{X/c}"},
       0},
  };
  for (const auto& c : cases) {
    const display_tree tree = tree_of(build(program, c.goal));
    EXPECT_EQ(marks(tree), c.marks) << c.goal;
    EXPECT_EQ(answers(tree), c.answers) << c.goal;
    EXPECT_EQ(stop_of(tree).second, c.stop) << c.goal;
  }
  // Asked to go on, the other branches are built after the leaf that raised it, past where Prolog stops.
  settings on;
  on.after_error = tras_error::seguir;
  const display_tree whole = tree_of(build(program, ":- e(W), catch((e(X), Y is X + 1), c, true).", on));
  EXPECT_EQ(answers(whole).size(), 2u);
  EXPECT_EQ(stop_of(whole).second, 8);
  EXPECT_EQ(whole.nodes[7].fin, end_mark::error);
}

TEST(CatchAndThrow, AProgramThatChangesItselfIsAnErrorNothingCatches) {
  for (const char* goal : {":- assert(q(1)).", ":- asserta(q(1)).", ":- assertz(q(1)).", ":- retract(q(_)).",
                           ":- retractall(q(_)).", ":- catch(assertz(q(1)), _, true)."}) {
    const display_tree tree = tree_of(build("", goal));
    const display_node& leaf = tree.nodes.back();
    ASSERT_EQ(leaf.fin, end_mark::error) << goal;
    EXPECT_EQ(leaf.error->nombre, "self_modifying_program") << goal;
    EXPECT_NE(stop_of(tree).second, 0) << goal;
  }
}

TEST(Answers, AnonymousVariablesAreLeftOut) {
  EXPECT_EQ(answers(tree_of(build("", ":- X = [a|_], X = [_, b]."))), (std::vector<std::string>{"{X/[a,b]}"}));
  EXPECT_EQ(answers(tree_of(build("p(1, 2).\n", ":- p(_, _)."))), (std::vector<std::string>{"{}"}));
  // A name the user wrote, even one starting with _, is kept.
  EXPECT_EQ(answers(tree_of(build("p(1).\n", ":- p(_Y)."))), (std::vector<std::string>{"{_Y/1}"}));
}

}  // namespace
}  // namespace resolucion
