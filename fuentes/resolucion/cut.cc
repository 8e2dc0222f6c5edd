// Barriers of `!` literals carried from a node's goal list to its children's, and the prune marks.
#include "resolucion/cut.h"

#include <algorithm>

namespace resolucion {

void child_barriers(std::span<const cut_barrier> parent, std::size_t selected, std::size_t at,
                    std::size_t inserted, std::span<const cut_barrier> inserted_cuts,
                    std::vector<cut_barrier>& out) {
  // Positions in the rest (the goals without the selected literal), then shifted past the insertion.
  auto moved = [&](std::uint32_t position) {
    std::size_t in_rest = position > selected ? position - 1 : position;
    return static_cast<std::uint32_t>(in_rest < at ? in_rest : in_rest + inserted);
  };
  std::size_t i = 0;
  for (; i < parent.size() && moved(parent[i].position) < at; ++i)
    if (parent[i].position != selected) out.push_back({moved(parent[i].position), parent[i].node});
  for (const cut_barrier& cut : inserted_cuts)
    out.push_back({static_cast<std::uint32_t>(at + cut.position), cut.node});
  for (; i < parent.size(); ++i)
    if (parent[i].position != selected) out.push_back({moved(parent[i].position), parent[i].node});
}

int barrier_of(std::span<const cut_barrier> barriers, std::size_t position, int self) {
  auto it = std::lower_bound(barriers.begin(), barriers.end(), position,
                             [](const cut_barrier& b, std::size_t p) { return b.position < p; });
  return it != barriers.end() && it->position == position ? it->node : self;
}

void prune_marks::cut(int from, int to, int owner) {
  for (int level = from; level <= to; ++level) {
    int& mark = owner_[static_cast<std::size_t>(level)];
    if (mark == 0) mark = owner;
  }
}

}  // namespace resolucion
