// Barriers of `!` literals moving from a node's goal list to a child's, and the prune marks of a branch.
#include <gtest/gtest.h>

#include "resolucion/cut.h"

namespace resolucion {
namespace {

std::vector<std::pair<std::uint32_t, int>> pairs(const std::vector<cut_barrier>& barriers) {
  std::vector<std::pair<std::uint32_t, int>> out;
  for (const auto& b : barriers) out.emplace_back(b.position, b.node);
  return out;
}

TEST(CutBarriers, MoveWithTheGoalsAroundTheSelectedLiteral) {
  // Parent goals: a, !(3), b, !(5), c  (cuts at 1 and 3, barriers 3 and 5).
  const std::vector<cut_barrier> parent{{1, 3}, {3, 5}};
  struct step_case {
    const char* name;
    std::size_t selected, at, inserted;
    std::vector<cut_barrier> inserted_cuts;
    std::vector<std::pair<std::uint32_t, int>> expected;
  };
  const step_case cases[] = {
      // b replaced by a body "x, !, y": a, !, x, !, y, !, c.
      {"clause body in place", 2, 2, 3, {{1, 9}}, {{1, 3}, {3, 9}, {5, 5}}},
      // a replaced by an empty body: the cuts move one place to the left.
      {"fact", 0, 0, 0, {}, {{0, 3}, {2, 5}}},
      // The first cut executed: it leaves the list, the other stays where it now is.
      {"cut step", 1, 1, 0, {}, {{2, 5}}},
      // call((!, z)) selected in place of c: its goals go in front of all others.
      {"call", 4, 0, 2, {{0, 9}}, {{0, 9}, {3, 3}, {5, 5}}},
      // An if-then-else in place of b: condition cut and commit local (9), then-cut to the clause (3).
      {"if-then-else", 2, 2, 4, {{0, 9}, {1, 9}, {3, 3}}, {{1, 3}, {2, 9}, {3, 9}, {5, 3}, {6, 5}}},
  };
  for (const auto& c : cases) {
    std::vector<cut_barrier> out;
    child_barriers(parent, c.selected, c.at, c.inserted, c.inserted_cuts, out);
    EXPECT_EQ(pairs(out), c.expected) << c.name;
  }
  // A `!` the list does not name cuts back to the node that selects it.
  EXPECT_EQ(barrier_of(parent, 3, 7), 5);
  EXPECT_EQ(barrier_of(parent, 2, 7), 7);
}

TEST(PruneMarks, TheFirstCutKeepsTheLevelsItPruned) {
  prune_marks marks(6);
  marks.cut(1, 3, 2);  // an inner cut, back to node 2 at level 1
  marks.cut(0, 4, 1);  // then an outer one, back to the root
  EXPECT_EQ(marks.owner(0), 1);
  EXPECT_EQ(marks.owner(2), 2);
  EXPECT_EQ(marks.owner(4), 1);
  EXPECT_EQ(marks.owner(5), 0);
  marks.clear(2);
  EXPECT_EQ(marks.owner(2), 0);
}

}  // namespace
}  // namespace resolucion
