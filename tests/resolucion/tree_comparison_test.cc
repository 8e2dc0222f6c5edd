// Comparing the trees of one goal under left-most and right-most selection, on the shipped examples:
// the lesson that the selection rule changes the tree and (without cut, negation or arithmetic) not the
// answers.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "prolog/random.h"
#include "resolucion/comparacion.h"
#include "resolucion/resolver.h"

namespace {

using resolucion::display_tree;

display_tree build_example(const std::string& name, resolucion::seleccion regla) {
  prolog::random_source random(1);
  resolucion::build_request request(random);
  const std::string dir = std::string(ARBOLEX_SOURCE_DIR) + "/ejemplos/";
  request.programa = dir + (name == "programa" ? "programa" : name) + ".pl";
  request.objetivo = dir + (name == "programa" ? "objetivo" : name + "_objetivo") + ".pl";
  request.regla_seleccion = regla;
  auto result = resolucion::resolver_xpce(request);
  EXPECT_TRUE(std::holds_alternative<display_tree>(result)) << name;
  return std::holds_alternative<display_tree>(result) ? std::get<display_tree>(std::move(result)) : display_tree{};
}

struct example_case {
  std::string name;
  bool agree;
  int first_difference;
  std::vector<std::string> left_answers;
};

TEST(Comparacion, LeftAgainstRightSelectionOnTheExamples) {
  const std::vector<example_case> cases = {
      {"regla_seleccion", true, 3, {"{A/juan}"}},
      {"concatenar", true, 2, {"{L/[a,b],X/[],Y/[a,b]}", "{L/[a,b],X/[a],Y/[b]}", "{L/[a,b],X/[a,b],Y/[]}"}},
      // The same six permutations, found in another order.
      {"permutaciones",
       true,
       3,
       {"{P/[a,b,c]}", "{P/[a,c,b]}", "{P/[b,a,c]}", "{P/[b,c,a]}", "{P/[c,a,b]}", "{P/[c,b,a]}"}},
      // One literal per goal: nothing to choose, the same tree.
      {"pertenencia", true, 0, {"{X/a}", "{X/b}", "{X/c}"}},
      // Arithmetic before its operands are bound raises an error: no answer on the right.
      {"aritmetica", false, 2, {"{F/2}"}},
      // \+ selected first flounders; the success inside the \+ tree is no answer of the goal.
      {"negacion", false, 1, {"{X/luis}"}},
  };
  for (const example_case& c : cases) {
    const display_tree left = build_example(c.name, resolucion::seleccion::izquierda);
    const display_tree right = build_example(c.name, resolucion::seleccion::derecha);
    const resolucion::tree_comparison comparison = resolucion::comparar(left, right);
    EXPECT_EQ(comparison.respuestas_iguales, c.agree) << c.name;
    EXPECT_EQ(comparison.primera_diferencia, c.first_difference) << c.name;
    EXPECT_EQ(comparison.izquierdo.respuestas, c.left_answers) << c.name;
    EXPECT_EQ(comparison.izquierdo.exitos, static_cast<int>(c.left_answers.size())) << c.name;
    EXPECT_EQ(comparison.izquierdo.nodos, static_cast<int>(left.nodes.size())) << c.name;
    EXPECT_EQ(comparison.derecho.nodos, static_cast<int>(right.nodes.size())) << c.name;
  }
}

TEST(Comparacion, PermutationsAgreeAsSetsInAnotherOrder) {
  const auto comparison = resolucion::comparar(build_example("permutaciones", resolucion::seleccion::izquierda),
                                               build_example("permutaciones", resolucion::seleccion::derecha));
  EXPECT_NE(comparison.izquierdo.respuestas, comparison.derecho.respuestas);
  EXPECT_TRUE(comparison.respuestas_iguales);
}

// A node only one tree has is where they part; a tree compared with itself does not part.
TEST(Comparacion, ANodeOnlyOneTreeHasIsTheFirstDifference) {
  display_tree deep = build_example("concatenar", resolucion::seleccion::izquierda);
  display_tree copy = deep;
  copy.nodes.pop_back();
  const auto comparison = resolucion::comparar(deep, copy);
  EXPECT_EQ(comparison.primera_diferencia, static_cast<int>(deep.nodes.size()));
  EXPECT_FALSE(comparison.respuestas_iguales);
  EXPECT_EQ(resolucion::comparar(deep, deep).primera_diferencia, 0);
}

// Variables that no clause named are numbered in the order they were made in the process, so two
// builds never name them alike: they compare by where they stand, not by their numbers.
TEST(Comparacion, UnnamedVariablesCompareByWhereTheyStand) {
  const auto one_answer = [](const std::string& respuesta) {
    display_tree t;
    resolucion::display_node root;
    root.numero = 1;
    root.fin = resolucion::end_mark::exito;
    root.respuesta = respuesta;
    t.nodes.push_back(root);
    return t;
  };
  struct answer_case {
    std::string left, right;
    bool agree;
  };
  const answer_case cases[] = {
      {"{L/[f(_G5),f(_G4)]}", "{L/[f(_G10),f(_G9)]}", true},
      {"{L/[f(_G5),f(_G5)]}", "{L/[f(_G10),f(_G9)]}", false},
      {"{L/[_G5,_G4]}", "{L/[_G9,_G10]}", true},
      // Only a _G with its number, standing alone, is such a variable.
      {"{X/a_G5}", "{X/a_G6}", false},
      {"{X/'_G'}", "{X/'_G'}", true},
  };
  for (const answer_case& c : cases)
    EXPECT_EQ(resolucion::comparar(one_answer(c.left), one_answer(c.right)).respuestas_iguales, c.agree)
        << c.left << " " << c.right;
}

}  // namespace
