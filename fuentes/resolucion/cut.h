// Cut as in Prolog: a `!` cuts back to the node at which the clause holding it was chosen. Every `!` of
// a goal list carries that node (its barrier); executing it prunes, along the current branch, the
// alternatives still waiting between the barrier and the cut step: every node of the barrier's subtree
// processed afterwards that is not a descendant of the cut step becomes a leaf corte(barrier).
// The cost is one small array per node that holds a `!` and one mark per level of the branch.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace resolucion {

// A `!` of a node's goal list and the number of the node its cut returns to.
struct cut_barrier {
  std::uint32_t position = 0;  // 0-based, in the goal list
  int node = 0;
};

// The barriers of a child's goal list, appended to `out` in position order. The child's goals are
// the parent's without the literal at `selected`, with `inserted` literals put at position `at` of
// that rest (a clause body in the literal's place, call's goal in front); the cuts among the inserted
// literals are `inserted_cuts`, with positions within them and the nodes they return to.
void child_barriers(std::span<const cut_barrier> parent, std::size_t selected, std::size_t at,
                    std::size_t inserted, std::span<const cut_barrier> inserted_cuts,
                    std::vector<cut_barrier>& out);

// The node the `!` at `position` cuts back to. A `!` that no clause body, goal or call wrote there
// (a body variable that became `!`) stands for call(!): it cuts back to the node `self` selecting it.
int barrier_of(std::span<const cut_barrier> barriers, std::size_t position, int self);

// The cuts done on the current branch, by level: the mark of level l says that the children of the
// branch's node at level l that are still to be processed are pruned, and by whose cut. The builder
// clears a level when a node there starts its children.
class prune_marks {
 public:
  explicit prune_marks(std::size_t levels) : owner_(levels, 0) {}

  void clear(int level) { owner_[static_cast<std::size_t>(level)] = 0; }

  // A cut with barrier `owner`: the branch's levels from `from` to `to` are pruned. A level pruned
  // already keeps the first cut's owner: those alternatives were gone before.
  void cut(int from, int to, int owner);

  // The barrier whose cut pruned the remaining children at `level`; 0 when none did.
  int owner(int level) const { return owner_[static_cast<std::size_t>(level)]; }

 private:
  std::vector<int> owner_;
};

}  // namespace resolucion
