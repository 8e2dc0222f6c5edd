// Tree layout (Kennedy's functional tree drawing): every node's horizontal offset relative to its
// parent, in layout units. Pure; knows nothing of texts or pixels.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace dibujo {

// A subtree drawn inside a frame: its root's index and the frame's sides relative to that root, in
// layout units.
struct frame_box {
  std::size_t node;
  double left;
  double right;
};

// How far a frame stands beyond the outermost nodes it holds, in layout units.
inline constexpr double frame_margin = 1.0;

// The tree is given by its nodes in pre-order: parent[i] is the index of node i's parent, -1 for the
// root (index 0). Returns one offset per node; the root's is 0.0.
std::vector<double> design(std::span<const int> parent);

// The same, where the subtrees of the nodes `framed` (indices, increasing) are framed: each keeps a rectangle,
// its widest nodes plus the margin on every level it spans, clear of its neighbours as a node would
// be. Their frames go to `frames`, in pre-order.
std::vector<double> design(std::span<const int> parent, std::span<const std::size_t> framed,
                           std::vector<frame_box>& frames);

}  // namespace dibujo
