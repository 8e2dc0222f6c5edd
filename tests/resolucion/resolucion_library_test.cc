// The list library against SWI-Prolog's answers (tests/reference/library), in both ways of drawing
// it, and the tree shapes of its one-step calls, of the predicates that call goals and of a program
// that defines a library predicate itself.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "resolucion/library_solver.h"
#include "resolucion_fixture.h"

namespace resolucion::testing {
namespace {

const std::string reference_dir = std::string(ARBOLEX_SOURCE_DIR) + "/tests/reference/library/";

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A term's text with its spaces dropped and its variables renamed V1, V2... by first occurrence, so
// that SWI's writeq and the tree's texts compare.
std::string canonical(const std::string& text) {
  std::string out;
  std::map<std::string, std::string> names;
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '\'' || c == '"') {
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != c) end += text[end] == '\\' ? 2 : 1;
      out += text.substr(i, end + 1 - i);
      i = end + 1;
    } else if (std::isupper(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t end = i;
      while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
      auto [it, fresh] = names.try_emplace(text.substr(i, end - i), "V" + std::to_string(names.size() + 1));
      out += it->second;
      i = end;
    } else if (std::isalnum(static_cast<unsigned char>(c))) {
      std::size_t end = i;
      while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
      out += text.substr(i, end - i);
      i = end;
    } else {
      if (c != ' ') out += c;
      ++i;
    }
  }
  return out;
}

// What the tree says of `goal`: the list of its instances at the success leaves, in tree order (read
// from findall/3 over it), or error(Formal) for the first error leaf of the plain goal.
std::string answers(const std::string& program, const std::string& goal, modo_biblioteca mode) {
  settings s{.nivel = 100, .biblioteca = true, .modo = mode};
  display_tree plain = tree_of(build(program, ":- " + goal + ".", s));
  for (const auto& n : plain.nodes)
    if (n.fin == end_mark::error) return "error(" + (n.error ? n.error->termino : "?") + ")";
  display_tree collected = tree_of(build(program, ":- findall((" + goal + "), (" + goal + "), Zzz).", s));
  const std::vector<bool> main = in_main_tree(collected);
  for (const auto& n : collected.nodes) {
    if (!main[static_cast<std::size_t>(n.numero) - 1] || n.fin != end_mark::exito) continue;
    std::size_t at = n.respuesta.rfind("Zzz/");
    if (at == std::string::npos) return "no list in " + n.respuesta;
    return n.respuesta.substr(at + 4, n.respuesta.size() - at - 5);
  }
  return "no answer (the findall/3 tree is incomplete)";
}

class library_reference : public ::testing::TestWithParam<modo_biblioteca> {};

TEST_P(library_reference, agrees_with_swipl_on_every_goal) {
  const std::string program = read_text(reference_dir + "fixture.pl");
  std::istringstream expected(read_text(reference_dir + "expected.txt"));
  int rows = 0;
  for (std::string line; std::getline(expected, line);) {
    std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string goal = line.substr(0, tab);
    EXPECT_EQ(canonical(answers(program, goal, GetParam())), canonical(line.substr(tab + 1))) << goal;
    ++rows;
  }
  EXPECT_GT(rows, 100);  // the table was read at all
}

INSTANTIATE_TEST_SUITE_P(both_ways, library_reference,
                         ::testing::Values(modo_biblioteca::pasos, modo_biblioteca::clausulas),
                         [](const auto& info) {
                           return info.param == modo_biblioteca::pasos ? "pasos" : "clausulas";
                         });

// An endless enumeration stops after prolog::most_solutions children; one more leaf, the call
// unresolved and marked as the depth limit is, says that the rest was not explored.
TEST(library_steps, an_endless_enumeration_is_cut_short_and_shown_so) {
  display_tree tree = tree_of(build("", ":- append(X, [a], Y).", {.biblioteca = true}));
  const auto& root = tree.nodes[0];
  ASSERT_EQ(root.hijos.size(), prolog::most_solutions + 1);
  EXPECT_EQ(dump(tree.nodes[1]), "2:  | {X/[],Y/[a]} | {X/[],Y/[a]} | append(X,[a],Y) | 1:1 prim | exito");
  EXPECT_EQ(tree.nodes[1].paso_numero, 3);  // the arc names append/3, as a clause step its clause
  const auto& rest = tree.nodes[static_cast<std::size_t>(root.hijos.back()) - 1];
  EXPECT_EQ(join(rest.objetivo), "append(X,[a],Y)");
  EXPECT_EQ(rest.fin, end_mark::tope);
}

// A solution's new variables get names of the step's level, as a clause copy's do.
TEST(library_steps, new_variables_of_a_solution_are_named) {
  display_tree tree = tree_of(build("", ":- append(X, [a], Y).", {.biblioteca = true}));
  EXPECT_EQ(tree.nodes[2].sustitucion, "{X/[_A1],Y/[_A1,a]}");
}

// An error after some solutions: the solutions, then the call as an error leaf.
TEST(library_steps, an_error_after_solutions_ends_the_last_child) {
  display_tree tree = tree_of(build("", ":- sum_list(L, S).", {.biblioteca = true}));
  ASSERT_EQ(tree.nodes.size(), 3u);
  EXPECT_EQ(tree.nodes[1].fin, end_mark::exito);
  EXPECT_EQ(dump(tree.nodes[2]),
            "3: sum_list(L,S) | {} | {L/L,S/S} | sum_list(L,S) | 1:1 prim | error(instantiation_error)");
}

// Long lists cost a step each, walked without recursion; an answer that would be cyclic is none, as
// with the occurs check of the tree's own steps.
TEST(library_steps, long_lists_and_cyclic_answers) {
  display_tree tree = tree_of(build("", ":- numlist(1, 50000, L), sum_list(L, S).", {.biblioteca = true}));
  ASSERT_EQ(tree.nodes.size(), 3u);
  EXPECT_EQ(tree.nodes[2].sustitucion, "{S/1250025000}");
  display_tree cyclic = tree_of(build("", ":- member(X, [a, f(X), b]).", {.biblioteca = true}));
  EXPECT_EQ(marks(cyclic), "nodo exito exito");
}

// The student's own member/2 wins over the library's, in both ways of drawing the library.
TEST(library_steps, a_predicate_the_program_defines_is_its_own) {
  const std::string program = "member(X, [_|T]) :- member(X, T).\nmember(X, [X|_]).\n";
  for (modo_biblioteca mode : {modo_biblioteca::pasos, modo_biblioteca::clausulas}) {
    display_tree tree = tree_of(build(program, ":- member(X, [a, b]).", {.biblioteca = true, .modo = mode}));
    EXPECT_EQ(join(tree.nodes[1].objetivo), "member(X,[b])");
    EXPECT_EQ(tree.nodes[1].paso_numero, 1);
    for (const auto& n : tree.nodes) EXPECT_GE(n.paso_numero, 0) << dump(n);
    EXPECT_EQ(tree.programa.size(), 2u);
  }
}

// A predicate that calls goals resolves with its clauses, numbered apart, so that the student's
// predicate shows at every call; the listing then holds that predicate's library clauses.
TEST(library_steps, maplist_shows_each_call_of_the_students_predicate) {
  display_tree tree =
      tree_of(build("doble(X, Y) :- Y is 2 * X.\n", ":- maplist(doble, [1, 2], L).", {.biblioteca = true}));
  int student_steps = 0;
  for (const auto& n : tree.nodes) student_steps += n.paso == step_kind::cl && n.paso_numero == 1;
  EXPECT_EQ(student_steps, 2);
  EXPECT_LT(tree.nodes[1].paso_numero, 0);
  ASSERT_EQ(tree.programa.size(), 3u);  // doble/2, then maplist/3's two clauses
  EXPECT_LT(tree.programa[1].numero, 0);
  EXPECT_EQ(tree.programa[1].cabeza, "maplist(_A,[],[])");
  EXPECT_EQ(clause_label(tree.nodes[1].paso_numero), "L" + std::to_string(-tree.programa[2].numero));
}

// With the library drawn as clauses, append/3's own steps show; only append/3 joins the listing.
TEST(library_steps, clauses_mode_draws_the_librarys_resolution) {
  display_tree tree =
      tree_of(build("", ":- append(X, Y, [1]).", {.biblioteca = true, .modo = modo_biblioteca::clausulas}));
  EXPECT_EQ(marks(tree), "nodo exito nodo exito");
  ASSERT_EQ(tree.programa.size(), 2u);
  EXPECT_EQ(tree.programa[0].cabeza, "append([],L,L)");
  EXPECT_EQ(tree.nodes[1].paso_numero, tree.programa[0].numero);
}

// The reference algorithms resolve with the library's clauses too, to the same tree.
TEST(library_steps, the_reference_algorithms_draw_the_same_library_steps) {
  const std::string program = "doble(X, Y) :- Y is 2 * X.\n";
  for (modo_biblioteca mode : {modo_biblioteca::pasos, modo_biblioteca::clausulas}) {
    settings fast{.biblioteca = true, .modo = mode};
    settings oracle = fast;
    oracle.literal_oracles = true;
    const std::string goal = ":- maplist(doble, [1, 2], L), reverse(L, R), member(X, R).";
    EXPECT_EQ(dump(tree_of(build(program, goal, oracle))), dump(tree_of(build(program, goal, fast))));
  }
}

// call/N adds its arguments; a goal that is not callable is a type error.
TEST(library_steps, call_with_extra_arguments) {
  display_tree tree = tree_of(build("p(a, b).\n", ":- call(p(a), Y).", {}));
  EXPECT_EQ(join(tree.nodes[1].objetivo), "p(a,Y)");
  display_tree bad = tree_of(build("", ":- call(1, a).", {}));
  ASSERT_TRUE(bad.nodes[0].error);
  EXPECT_EQ(bad.nodes[0].error->termino, "type_error(callable, 1)");
}

}  // namespace
}  // namespace resolucion::testing
