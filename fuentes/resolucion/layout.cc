// Kennedy's tree layout over a parent array: subtrees are summarised bottom-up by their extents,
// fitted together once from the left and once from the right, and the two placements averaged. Points
// and boxes differ only in the rows a node brings to its extent and in the gap kept between rows' ends.
//
// Nodes are visited in reverse pre-order, so every child is finished before its parent and nothing
// recurses. Accumulated extents are grown in place: each fit or merge costs one step per level of the
// extent being added, which keeps the whole layout linear in nodes times depth.
#include "resolucion/layout.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace resolucion {
namespace {

struct bounds {
  double left;
  double right;
};

// One pair per level, the first for the subtree's own root, relative to that root.
using extent = std::vector<bounds>;

// Least non-negative shift that keeps extent b (on the right) `gap` clear of extent a.
double fit(const extent& a, const extent& b, double gap) {
  double shift = 0.0;
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t k = 0; k < common; ++k) shift = std::max(shift, a[k].right - b[k].left + gap);
  return shift;
}

// acc := merge(acc, b moved by x): b lies to the right of what acc already holds. b's first level
// meets acc's level `first` (1 when acc is a parent's extent and b a child's).
void merge_right(extent& acc, const extent& b, double x, std::size_t first = 0) {
  const std::size_t common = std::min(acc.size() - first, b.size());
  for (std::size_t k = 0; k < common; ++k) acc[first + k].right = b[k].right + x;
  for (std::size_t k = common; k < b.size(); ++k) acc.push_back({b[k].left + x, b[k].right + x});
}

// acc := merge(b moved by x, acc): b lies to the left of what acc already holds.
void merge_left(extent& acc, const extent& b, double x) {
  const std::size_t common = std::min(acc.size(), b.size());
  for (std::size_t k = 0; k < common; ++k) acc[k].left = b[k].left + x;
  for (std::size_t k = common; k < b.size(); ++k) acc.push_back({b[k].left + x, b[k].right + x});
}

// Buffers reused from one node to the next.
struct workspace {
  std::vector<const extent*> children;
  std::vector<double> from_left;
  std::vector<double> placements;
  extent acc;
};

// Placements of sibling subtrees (w.children) into w.placements: the mean of the tightest fit from
// the left and from the right.
void fitlist(workspace& w, double gap) {
  const std::size_t n = w.children.size();
  w.from_left.resize(n);
  w.acc.clear();
  for (std::size_t i = 0; i < n; ++i) {
    w.from_left[i] = fit(w.acc, *w.children[i], gap);
    merge_right(w.acc, *w.children[i], w.from_left[i]);
  }
  w.placements.resize(n);
  w.acc.clear();
  for (std::size_t i = n; i-- > 0;) {
    const double from_right = -fit(*w.children[i], w.acc, gap);
    merge_left(w.acc, *w.children[i], from_right);
    w.placements[i] = (w.from_left[i] + from_right) / 2;
  }
}

// What differs between the two forms: the rows each node starts its extent with (the node's own row
// last), the gap on a row, and a frame's margin and whether it also keeps the row below it.
struct form {
  const box_widths_of* widths;  // none: points
  double gap;
  double margin;

  std::size_t head_rows() const { return widths ? 2 : 1; }
  void head(std::size_t i, extent& own) const {
    own.clear();
    if (!widths) {
      own.push_back({0.0, 0.0});
      return;
    }
    const box_widths w = (*widths)(i);
    own.push_back({-w.label / 2, w.label / 2});
    own.push_back({-w.node / 2, w.node / 2});
  }
};

std::vector<double> lay_out(std::span<const int> parent, const form& shape, std::span<const std::size_t> framed,
                            std::vector<frame_box>& frames) {
  frames.clear();
  const std::size_t n = parent.size();
  std::vector<double> offset(n, 0.0);
  if (n == 0) return offset;

  // In reverse pre-order the subtrees finished and not yet merged into their parent form a stack, and a
  // node's children are its top entries, the first child topmost (every entry below them belongs to a
  // node before it): only the open extents are kept, in few places, and those merged are reused.
  const std::size_t head = shape.head_rows();
  std::vector<extent> stack;
  std::vector<std::size_t> roots;  // the node of each stack entry
  std::vector<extent> spare;
  workspace w;
  for (std::size_t i = n; i-- > 0;) {
    std::size_t k = 0;  // its children
    while (k < roots.size() && static_cast<std::size_t>(parent[roots[roots.size() - 1 - k]]) == i) ++k;
    w.children.clear();
    for (std::size_t c = 0; c < k; ++c) w.children.push_back(&stack[stack.size() - 1 - c]);
    fitlist(w, shape.gap);

    // The node's own rows, then the merge of its children's extents as placed.
    extent own;
    if (!spare.empty()) {
      own = std::move(spare.back());
      spare.pop_back();
    }
    shape.head(i, own);
    for (std::size_t c = 0; c < k; ++c) {
      offset[roots[roots.size() - 1 - c]] = w.placements[c];
      merge_right(own, *w.children[c], w.placements[c], head);
    }
    for (std::size_t c = 0; c < k; ++c) {
      spare.push_back(std::move(stack.back()));
      stack.pop_back();
      roots.pop_back();
    }
    if (!framed.empty() && framed.back() == i) {
      framed = framed.subspan(0, framed.size() - 1);
      // The label above the framed node stands outside the frame.
      const auto inside = own.begin() + static_cast<std::ptrdiff_t>(head - 1);
      double left = 0.0, right = 0.0;
      for (auto b = inside; b != own.end(); ++b) {
        left = std::min(left, b->left);
        right = std::max(right, b->right);
      }
      left -= shape.margin;
      right += shape.margin;
      for (auto b = inside; b != own.end(); ++b) *b = {left, right};
      if (shape.widths) own.push_back({left, right});
      frames.push_back({i, left, right});
    }
    stack.push_back(std::move(own));
    roots.push_back(i);
  }
  std::reverse(frames.begin(), frames.end());
  return offset;
}

}  // namespace

std::vector<double> design(std::span<const int> parent) {
  std::vector<frame_box> none;
  return design(parent, {}, none);
}

std::vector<double> design(std::span<const int> parent, std::span<const std::size_t> framed,
                           std::vector<frame_box>& frames) {
  return lay_out(parent, {nullptr, 1.0, frame_margin}, framed, frames);
}

std::vector<double> design_boxes(std::span<const int> parent, const box_widths_of& widths, box_spacing spacing,
                                 std::span<const std::size_t> framed, std::vector<frame_box>& frames) {
  return lay_out(parent, {&widths, spacing.gap, spacing.margin}, framed, frames);
}

std::vector<double> design_boxes(std::span<const int> parent, std::span<const box_widths> widths,
                                 box_spacing spacing, std::span<const std::size_t> framed,
                                 std::vector<frame_box>& frames) {
  return design_boxes(
      parent, [widths](std::size_t i) { return widths[i]; }, spacing, framed, frames);
}

}  // namespace resolucion
