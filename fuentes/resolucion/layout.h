// Tree layout (Kennedy's functional tree drawing): every node's horizontal offset relative to its
// parent. Pure; knows nothing of texts, only of the widths it is given.
//
// Two forms: nodes as points one layout unit apart, or nodes as boxes of given widths with the label of
// the arc entering each node as a box of its own on a row between its parent's row and its own, every
// box on a row a given gap clear of its neighbours.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace resolucion {

// A subtree drawn inside a frame: its root's index and the frame's sides relative to that root, in
// layout units (points) or pixels (boxes).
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

// What a node shows across: its own box and the box of the label on the arc entering it (the root's is
// not drawn), both centred on the node.
struct box_widths {
  double node = 0.0;
  double label = 0.0;
};

struct box_spacing {
  double gap = 1.0;     // between neighbouring boxes on a row
  double margin = 1.0;  // of a frame, beyond the boxes it holds
};

// Node i's widths, asked once for each node: a large tree's caller need not keep them in an array.
using box_widths_of = std::function<box_widths(std::size_t)>;

// Offsets with the nodes as boxes. A frame holds its nodes' boxes and the labels inside it, and stays
// clear of its neighbours down to the label row below its deepest nodes, where its bottom edge runs.
std::vector<double> design_boxes(std::span<const int> parent, const box_widths_of& widths, box_spacing spacing,
                                 std::span<const std::size_t> framed, std::vector<frame_box>& frames);
std::vector<double> design_boxes(std::span<const int> parent, std::span<const box_widths> widths,
                                 box_spacing spacing, std::span<const std::size_t> framed,
                                 std::vector<frame_box>& frames);

}  // namespace resolucion
