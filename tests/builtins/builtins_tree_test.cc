// How the built-in predicates appear in a tree: one child per solution, a cut-short enumeration,
// the program's own definition, errors, and output that goes on where the last left the line.
#include <gtest/gtest.h>

#include "resolucion_fixture.h"

namespace resolucion {
namespace {

using testing::build;
using testing::dump;
using testing::marks;
using testing::tree_of;

TEST(BuiltinTree, EverySolutionIsAChildInPrologsOrder) {
  display_tree tree = tree_of(build("", ":- between(1, 3, X), X > 1."));
  EXPECT_EQ(dump(tree), (std::vector<std::string>{
                            "1: between(1,3,X), X>1 | {} | {X/X} | x | 0:1 cl(0) | nodo",
                            "2: 1>1 | {X/1} | {X/1} | between(1,3,X) | 1:1 prim | fallo",
                            "3: 2>1 | {X/2} | {X/2} | between(1,3,X) | 1:1 prim | nodo",
                            "4:  | {} | {X/2} | 2>1 | 2:1 prim | exito",
                            "5: 3>1 | {X/3} | {X/3} | between(1,3,X) | 1:1 prim | nodo",
                            "6:  | {} | {X/3} | 3>1 | 2:1 prim | exito",
                        }));
}

TEST(BuiltinTree, AnEndlessEnumerationStopsAtALimitLeafThatKeepsTheCall) {
  display_tree tree = tree_of(build("", ":- length(L, N)."));
  ASSERT_EQ(tree.nodes.size(), 1002u);
  EXPECT_EQ(tree.nodes[0].hijos.size(), 1001u);
  EXPECT_EQ(tree.nodes[1].respuesta, "{L/[],N/0}");
  EXPECT_TRUE(tree.nodes[1000].respuesta.ends_with(",N/999}")) << tree.nodes[1000].respuesta;
  const display_node& rest = tree.nodes.back();
  EXPECT_EQ(rest.fin, end_mark::tope);
  EXPECT_EQ(testing::join(rest.objetivo), "length(L,N)");
  // A finite enumeration within the cap has no such leaf, and a cut prunes it like any sibling.
  EXPECT_EQ(marks(tree_of(build("", ":- between(1, 2, X)."))), "nodo exito exito");
  std::string pruned;
  for (int k = 0; k < 999; ++k) pruned += " corte(1)";
  EXPECT_EQ(marks(tree_of(build("", ":- between(1, inf, X), X >= 2, !."))), "nodo fallo nodo nodo exito" + pruned);
}

TEST(BuiltinTree, TheProgramsOwnDefinitionWins) {
  const char* program = "length(_, mine).\nformat(_, _) :- fail.\n";
  EXPECT_EQ(tree_of(build(program, ":- length([a], N).")).nodes.back().respuesta, "{N/mine}");
  auto out = build(program, ":- format(\"~w\", [x]).");
  EXPECT_EQ(out.printed, "");
  EXPECT_EQ(marks(tree_of(out)), "nodo fallo");
  // write/1 stays the built-in one whatever the program says.
  EXPECT_EQ(build("write(_) :- fail.\n", ":- write(x).").printed, "x");
}

TEST(BuiltinTree, AnErrorIsALeafAtTheCall) {
  display_tree tree = tree_of(build("", ":- X = a, atom_length(X, L), atom_length(Y, L)."));
  const display_node& leaf = tree.nodes.back();
  EXPECT_EQ(leaf.fin, end_mark::error);
  ASSERT_TRUE(leaf.error);
  EXPECT_EQ(leaf.error->termino, "instantiation_error");
  EXPECT_EQ(leaf.seleccionado, 1);
  // format/2 prints what it wrote before the error, as SWI-Prolog does.
  auto out = build("", ":- format(\"~a and ~a\", [x]).");
  EXPECT_EQ(out.printed, "x and ");
  EXPECT_EQ(tree_of(out).nodes.back().error->termino, "format('not enough arguments')");
  // A repeat no panel could show is refused rather than made (SWI-Prolog writes it).
  out = build("", ":- format(\"~100000000c\", [0'x]).");
  EXPECT_EQ(out.printed, "");
  EXPECT_EQ(tree_of(out).nodes.back().error->termino, "resource_error(memory)");
}

TEST(BuiltinTree, ColumnStopsCountFromWhereTheLineStands) {
  EXPECT_EQ(build("", ":- write(ab), format(\"~t~w~6|~n\", [x]), format(\"~w~t~4|.~n\", [y]).").printed,
            "ab   x\ny   .\n");
  // Each branch prints in its turn; a later branch's line goes on from what the earlier left.
  EXPECT_EQ(build("", ":- between(1, 2, X), format(\"~w~t~3+\", [X]), fail.").printed, "1  2  ");
}

}  // namespace
}  // namespace resolucion
