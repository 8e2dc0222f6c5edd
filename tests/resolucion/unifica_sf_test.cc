/*
 * Pins down the step-by-step unification text that unificasf produces for one resolution step.
 * Most tests fill in a trace_node and a trace_clause by hand and pass them through trace(), which
 * uses the default language and turns a failure result into a test failure. The table test also
 * cuts off the heading with steps_of and compares only the iterations. Tests that need another
 * language, an expected failure or a whole tree call unificasf directly. The tests share no state,
 * so they can run in any order.
 */
#include <gtest/gtest.h>

#include "configuracion/idioma.h"
#include "resolucion/unifica_sf.h"

#include "resolucion_fixture.h"

namespace resolucion {
namespace {

// Unwraps the variant that unificasf returns. On a failure it records the message key and returns
// an empty string, so a test that expects a failure can't go through this helper.
std::string trace(const trace_node& node, const trace_clause& clause) {
  const configuracion::idioma defaults;
  auto text = unificasf(node, clause, defaults);
  if (auto* failed = std::get_if<failure_message>(&text)) {
    ADD_FAILURE() << failed->key;
    return {};
  }
  return std::get<std::string>(text);
}

// The lines from the first "Iteracion" on.
std::string steps_of(const std::string& text) { return text.substr(text.find("Iteración ")); }

TEST(UnificationTrace, WorkedExample) {
  // The goal is left empty, as after the last literal is resolved, and the heading then prints
  // "Nuevo Objetivo: " with nothing after it, not even a full stop.
  const trace_node node{.nivel = 2,
                        .objetivo_previo = {"q(Z)"},
                        .objetivo_padre = "q(Z)",
                        .sustitucion = "{Z/a}",
                        .exito = true,
                        .objetivo = {}};
  // The whole text is compared, so every space, blank line and the 53-dash rule counts, including
  // the trailing space after "Cláusula seleccionada:".
  const std::string expected =
      "Cláusula seleccionada: \n"
      "\n"
      "3 q(a).\n"
      "\n"
      "Objetivo previo: q(Z).\n"
      "\n"
      "Fórmula atómica seleccionada: q(Z)\n"
      "\n"
      "umg: {Z/a}\n"
      "\n"
      "Nuevo Objetivo: \n"
      "\n" +
      std::string(53, '-') +
      "\n"
      "E0=q(a)\n"
      "F0=q(Z)\n"
      "\n"
      "Iteración 1\n"
      "   Paso 1: Son distintos\n"
      "           E0=q(a)\n"
      "           F0=q(Z)\n"
      "   Paso 2: Par de discordancia D0={Z,a}\n"
      "   Paso 3: Variable y término. OK\n"
      "   Paso 4: No hay occur check. OK\n"
      "   Paso 5: Sigma1={Z/a}\n"
      "           E1=q(a)\n"
      "           F1=q(a)\n"
      "\n"
      "Iteración 2\n"
      "   Paso 1: Son iguales\n"
      "           E1=q(a)\n"
      "           F1=q(a)\n"
      "           Sigma ={Z/a}\n"
      "---------> Unifican\n"
      "\n";
  EXPECT_EQ(trace(node, {3, "q(a)", {}}), expected);
}

// Clause variables are renamed by appending the node's level: at level 2, X becomes X2 and Y
// becomes Y2. Both the unnamed variable of the head and that of the body appear as _A2. Variables
// already in the goal, such as W, keep their names.
TEST(UnificationTrace, RuleIsListedAsItsLevelCopyAndTheNewGoalShown) {
  const trace_node node{.nivel = 2,
                        .objetivo_previo = {"p(W,b)", "s"},
                        .objetivo_padre = "p(W,b)",
                        .sustitucion = "{W/X2}",
                        .objetivo = {"q(X2)", "r(_A2,Y2)", "s"}};
  const std::string text = trace(node, {2, "p(X,_)", {"q(X)", "r(_,Y)"}});
  EXPECT_NE(text.find("\n2 p(X2,_A2):-\n       q(X2),\n       r(_A2,Y2).\n\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nObjetivo previo: p(W,b), s.\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nNuevo Objetivo: q(X2), r(_A2,Y2), s.\n"), std::string::npos) << text;
  // Head variable against literal variable: the head's comes first.
  EXPECT_NE(text.find("D0={X2,W}\n"), std::string::npos) << text;
}

TEST(UnificationTrace, StepsForEachOutcome) {
  // The head is given as written in the program, before its level is appended, while the literal
  // is given exactly as it stands in the goal.
  struct test_case {
    const char* name;
    int nivel;
    std::string head;
    std::string literal;
    std::string steps;
  };
  // For p(X,X) against p(Y,a), step 1 binds X1 to Y and step 2 binds Y to a; composing them sends
  // X1 through Y to a, hence the final {X1/a, Y/a}. In a discordance pair the variable goes first
  // even when it comes from the literal: g(Y3,Z3) against Z3 is listed as {Z3,g(Y3,Z3)}. The
  // verdict arrow after an occurs check is one dash shorter than the others, and the comparison is
  // exact.
  const test_case cases[] = {
      {"identical from the start", 1, "p(a)", "p(a)",
       "Iteración 1\n   Paso 1: Son iguales\n           E0=p(a)\n           F0=p(a)\n"
       "           Sigma ={}\n---------> Unifican\n\n"},
      {"the last Sigma is composed, each step shows its own binding", 1, "p(X,X)", "p(Y,a)",
       "Iteración 1\n   Paso 1: Son distintos\n           E0=p(X1,X1)\n           F0=p(Y,a)\n"
       "   Paso 2: Par de discordancia D0={X1,Y}\n   Paso 3: Variable y término. OK\n"
       "   Paso 4: No hay occur check. OK\n   Paso 5: Sigma1={X1/Y}\n           E1=p(Y,Y)\n"
       "           F1=p(Y,a)\n\n"
       "Iteración 2\n   Paso 1: Son distintos\n           E1=p(Y,Y)\n           F1=p(Y,a)\n"
       "   Paso 2: Par de discordancia D1={Y,a}\n   Paso 3: Variable y término. OK\n"
       "   Paso 4: No hay occur check. OK\n   Paso 5: Sigma2={Y/a}\n           E2=p(a,a)\n"
       "           F2=p(a,a)\n\n"
       "Iteración 3\n   Paso 1: Son iguales\n           E2=p(a,a)\n           F2=p(a,a)\n"
       "           Sigma ={X1/a, Y/a}\n---------> Unifican\n\n"},
      {"a name in both texts is one variable: occurs check", 1, "p(X)", "p(f(X1))",
       "Iteración 1\n   Paso 1: Son distintos\n           E0=p(X1)\n           F0=p(f(X1))\n"
       "   Paso 2: Par de discordancia D0={X1,f(X1)}\n   Paso 3: Variable y término. OK\n"
       "   Paso 4: Hay occur check  {X1,f(X1)}\n--------> No unifican\n\n"},
      {"occurs check with the literal's variable first", 3, "p(g(Y,Z))", "p(Z3)",
       "Iteración 1\n   Paso 1: Son distintos\n           E0=p(g(Y3,Z3))\n           F0=p(Z3)\n"
       "   Paso 2: Par de discordancia D0={Z3,g(Y3,Z3)}\n   Paso 3: Variable y término. OK\n"
       "   Paso 4: Hay occur check  {Z3,g(Y3,Z3)}\n--------> No unifican\n\n"},
      {"different functors", 1, "p(a)", "q(a)",
       "Iteración 1\n   Paso 1: Son distintos\n           E0=p(a)\n           F0=q(a)\n"
       "   Paso 2: Par de discordancia D0={p(a),q(a)}\n"
       "   Paso 3: No hay variable y término: Funtores distintos  {p(a),q(a)}\n"
       "---------> No unifican\n\n"},
      {"different constants; 1 and 1.0 differ", 1, "p(1)", "p(1.0)",
       "Iteración 1\n   Paso 1: Son distintos\n           E0=p(1)\n           F0=p(1.0)\n"
       "   Paso 2: Par de discordancia D0={1,1.0}\n"
       "   Paso 3: No hay variable y término: Constantes distintas {1,1.0}\n"
       "---------> No unifican\n\n"},
      {"constant against functor, first difference from the left", 1, "p(a,f(b))", "p(b,c)",
       "Iteración 1\n   Paso 1: Son distintos\n           E0=p(a,f(b))\n           F0=p(b,c)\n"
       "   Paso 2: Par de discordancia D0={a,b}\n"
       "   Paso 3: No hay variable y término: Constantes distintas {a,b}\n"
       "---------> No unifican\n\n"},
      {"functor against constant", 1, "p(f(b))", "p(c)",
       "Iteración 1\n   Paso 1: Son distintos\n           E0=p(f(b))\n           F0=p(c)\n"
       "   Paso 2: Par de discordancia D0={f(b),c}\n"
       "   Paso 3: No hay variable y término: Funtor y constante {f(b),c}\n"
       "---------> No unifican\n\n"},
      {"unnamed variables of head and literal get distinct names", 1, "p(_)", "p(_)",
       "Iteración 1\n   Paso 1: Son distintos\n           E0=p(_A1)\n           F0=p(_A)\n"
       "   Paso 2: Par de discordancia D0={_A1,_A}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The substitution and new goal stay empty because they belong to the heading, which steps_of
    // drops.
    const trace_node node{.nivel = c.nivel, .objetivo_previo = {c.literal}, .objetivo_padre = c.literal};
    const std::string steps = steps_of(trace(node, {1, c.head, {}}));
    // Only as much text as the row lists is compared, which lets the last row stop after its
    // discordance pair.
    EXPECT_EQ(steps.substr(0, c.steps.size()), c.steps);
  }
}

// With 200000 nested functors, one call per nesting level in reading, comparing, substituting or
// printing the term could exhaust the stack.
TEST(UnificationTrace, DeepTermsNeedNoDeepRecursion) {
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "f(";
  // Closes each of the 200000 parentheses opened by the loop, so the term is balanced before it is
  // wrapped in p(...).
  deep += "a" + std::string(200000, ')');
  const trace_node node{.nivel = 1, .objetivo_previo = {"p(X)"}, .objetivo_padre = "p(X)"};
  const std::string text = trace(node, {1, "p(" + deep + ")", {}});
  EXPECT_NE(text.find("---------> Unifican\n"), std::string::npos);
}

// Every word of the trace comes from the language table: in English none of the Spanish stays, the
// failure lines included.
TEST(UnificationTrace, EveryWordFromTheLanguageTable) {
  const configuracion::idioma english(
      "en", [](std::string_view relative) { return configuracion::data_in_folder(ARBOLEX_SOURCE_DIR, relative); });
  // Stops here if the table can't be loaded, so that a missing file is not mistaken for
  // untranslated words.
  ASSERT_TRUE(english.loaded()) << english.load_error();
  // The mgu line echoes this substitution as given: {X/a} is expected even for heads that don't
  // unify with the literal.
  const trace_node node{
      .nivel = 1, .objetivo_previo = {"p(X, b)"}, .objetivo_padre = "p(X, b)", .sustitucion = "{X/a}"};
  // Against p(X, b) these heads end in turn with a against b (different constants), f(b) against b
  // (functor and constant), p against q (different functors) and a success, so each ending prints
  // its own words.
  for (const char* head : {"p(f(X1), a)", "p(g(a), f(b))", "q(a, b)", "p(X1, X1)"}) {
    auto text = unificasf(node, {1, head, {}}, english);
    ASSERT_TRUE(std::holds_alternative<std::string>(text)) << head;
    const std::string& trace = std::get<std::string>(text);
    EXPECT_NE(trace.find("mgu: {X/a}"), std::string::npos) << trace;
    // Fragments are searched, not whole words: "nifica" catches both "Unifican" and "No unifican".
    // It would also match "unification", so the English texts of the trace can't use that word.
    for (const char* spanish : {"umg", "nifica", "Paso", "Constante", "Funtor", "Hay ", "No hay", "termino"})
      EXPECT_EQ(trace.find(spanish), std::string::npos) << spanish << " in\n" << trace;
  }
}

TEST(UnificationTrace, TextThatDoesNotReadBackIsReported) {
  const configuracion::idioma defaults;
  const trace_node node{.nivel = 1, .objetivo_previo = {"p(X)"}, .objetivo_padre = "p(X)"};
  // The head's parenthesis is never closed, so no term can be read from it. The check is on the
  // message key, which doesn't depend on the wording of a language.
  auto text = unificasf(node, {1, "p(", {}}, defaults);
  ASSERT_TRUE(std::holds_alternative<failure_message>(text));
  EXPECT_EQ(std::get<failure_message>(text).key, "error_creacion_arbol");
}

// Nodes 2, 3 and 4 resolve p(Z), q(Z) and r with clauses 1, 2 and 3; node 5 is the cut, and node 6
// resolves s with clause 5. Only steps that unify a literal with a clause have a trace.
TEST(UnificationTrace, NodesOfABuiltTree) {
  const auto built = testing::build("p(X) :- q(X).\nq(a).\nr :- !, s.\nr.\ns.\n", ":- p(Z), r.");
  ASSERT_TRUE(std::holds_alternative<display_tree>(built.result));
  const display_tree& tree = std::get<display_tree>(built.result);
  std::vector<std::string> traced;
  for (const display_node& n : tree.nodes)
    if (tiene_traza(n)) traced.push_back(std::to_string(n.numero));
  // Not the root, not the step of the cut, not the branch it pruned.
  EXPECT_EQ(testing::join(traced), "2, 3, 4, 6");

  const configuracion::idioma defaults;
  // Here no clause is passed, so its number and text, like the previous goal, have to be found
  // through the tree. Index 2 is the node numbered 3, where q(Z) meets clause 2 and r is left as
  // the goal.
  auto text = unificasf(tree, tree.nodes[2], defaults);
  ASSERT_TRUE(std::holds_alternative<std::string>(text));
  EXPECT_NE(std::get<std::string>(text).find("\n2 q(a).\n\nObjetivo previo: q(Z), r.\n\n"
                                             "Fórmula atómica seleccionada: q(Z)\n\numg: {Z/a}\n\n"
                                             "Nuevo Objetivo: r.\n"),
            std::string::npos)
      << std::get<std::string>(text);
}

}  // namespace
}  // namespace resolucion
