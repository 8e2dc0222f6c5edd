// The tree layout: hand-computed trees, Kennedy's properties on generated trees, and agreement with a
// plain list-by-list transcription of the algorithm kept here as the oracle; then the same properties
// with the nodes and their arc labels as boxes of given widths.
#include "resolucion/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- Trees as parent arrays in pre-order ------------------------------------------------------------

// A tree written with brackets: "." is a leaf, "(...)" a node with the children inside.
// "((..).)" is a root whose children are a node with two leaves, and a leaf.
std::vector<int> parse_tree(const std::string& text) {
  std::vector<int> parent;
  std::vector<int> open;
  for (char c : text) {
    if (c == '.' || c == '(') parent.push_back(open.empty() ? -1 : open.back());
    if (c == '(') open.push_back(static_cast<int>(parent.size()) - 1);
    if (c == ')') open.pop_back();
  }
  return parent;
}

std::vector<std::vector<int>> children_of(const std::vector<int>& parent) {
  std::vector<std::vector<int>> children(parent.size());
  for (std::size_t i = 1; i < parent.size(); ++i) children[parent[i]].push_back(static_cast<int>(i));
  return children;
}

// Random tree, up to `depth` levels below the root, each node with 0 to `width` children (the root
// at least 2).
std::vector<int> random_tree(std::mt19937& rng, int depth, int width) {
  std::vector<int> parent;
  std::function<void(int, int)> grow = [&](int up, int level) {
    parent.push_back(up);
    const int self = static_cast<int>(parent.size()) - 1;
    if (level == depth) return;
    const int n = std::uniform_int_distribution<int>(level == 0 ? 2 : 0, width)(rng);
    for (int k = 0; k < n; ++k) grow(self, level + 1);
  };
  grow(-1, 0);
  return parent;
}

// The same tree with the children of every node in reverse order; also gives each node's new index.
std::pair<std::vector<int>, std::vector<int>> mirror(const std::vector<int>& parent) {
  const auto children = children_of(parent);
  std::vector<int> mirrored, new_index(parent.size());
  std::function<void(int, int)> walk = [&](int node, int up) {
    new_index[node] = static_cast<int>(mirrored.size());
    mirrored.push_back(up);
    const int self = new_index[node];
    for (auto it = children[node].rbegin(); it != children[node].rend(); ++it) walk(*it, self);
  };
  walk(0, -1);
  return {mirrored, new_index};
}

std::vector<double> absolute(const std::vector<int>& parent, const std::vector<double>& offset) {
  std::vector<double> x(parent.size(), 0.0);
  for (std::size_t i = 1; i < parent.size(); ++i) x[i] = x[parent[i]] + offset[i];
  return x;
}

std::vector<int> levels(const std::vector<int>& parent) {
  std::vector<int> level(parent.size(), 0);
  for (std::size_t i = 1; i < parent.size(); ++i) level[i] = level[parent[i]] + 1;
  return level;
}

// ---- The oracle: the algorithm transcribed function by function over plain lists -------------------

namespace oracle {

using extent = std::vector<std::pair<double, double>>;
struct tree {
  std::vector<tree> children;
};
struct placed {
  double offset = 0.0;
  std::vector<placed> children;
};

template <class T>
std::vector<T> tail(const std::vector<T>& l) {
  return std::vector<T>(l.begin() + 1, l.end());
}
template <class T>
std::vector<T> cons(T x, std::vector<T> l) {
  l.insert(l.begin(), std::move(x));
  return l;
}
template <class T>
std::vector<T> inversa(std::vector<T> l) {
  std::reverse(l.begin(), l.end());
  return l;
}

double rmax(double p, double q) { return p > q ? p : q; }
double negate(double x) { return x * -1; }
double mean(std::pair<double, double> p) { return (p.first + p.second) / 2; }

placed movetree(placed t, double x) {
  t.offset += x;
  return t;
}

extent moveextent(const extent& e, double x) {
  extent out;
  for (auto [p, q] : e) out.push_back({p + x, q + x});
  return out;
}

extent mergeP(const extent& a, const extent& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return cons(std::pair{a[0].first, b[0].second}, mergeP(tail(a), tail(b)));
}

extent mergelist(const std::vector<extent>& es) {
  if (es.empty()) return {};
  return mergeP(es[0], mergelist(tail(es)));
}

double fit(const extent& a, const extent& b) {
  if (a.empty() || b.empty()) return 0.0;
  return rmax(fit(tail(a), tail(b)), a[0].second - b[0].first + 1.0);
}

std::vector<double> fitlistlP(const extent& acc, const std::vector<extent>& es) {
  if (es.empty()) return {};
  const double x = fit(acc, es[0]);
  return cons(x, fitlistlP(mergeP(acc, moveextent(es[0], x)), tail(es)));
}
std::vector<double> fitlistl(const std::vector<extent>& es) { return fitlistlP({}, es); }

std::vector<double> fitlistrP(const extent& acc, const std::vector<extent>& es) {
  if (es.empty()) return {};
  const double x = negate(fit(es[0], acc));
  return cons(x, fitlistrP(mergeP(moveextent(es[0], x), acc), tail(es)));
}
std::vector<double> fitlistr(const std::vector<extent>& es) { return inversa(fitlistrP({}, inversa(es))); }

std::vector<double> fitlist(const std::vector<extent>& es) {
  const auto l = fitlistl(es), r = fitlistr(es);
  std::vector<double> out;
  for (std::size_t i = 0; i < l.size(); ++i) out.push_back(mean({l[i], r[i]}));
  return out;
}

std::pair<placed, extent> designP(const tree& t) {
  std::vector<placed> trees;
  std::vector<extent> extents;
  for (const tree& c : t.children) {
    auto [p, e] = designP(c);
    trees.push_back(std::move(p));
    extents.push_back(std::move(e));
  }
  const auto positions = fitlist(extents);
  placed result;
  std::vector<extent> moved;
  for (std::size_t i = 0; i < trees.size(); ++i) {
    result.children.push_back(movetree(trees[i], positions[i]));
    moved.push_back(moveextent(extents[i], positions[i]));
  }
  return {result, cons(std::pair{0.0, 0.0}, mergelist(moved))};
}

tree from_parents(const std::vector<int>& parent) {
  const auto children = children_of(parent);
  std::function<tree(int)> build = [&](int node) {
    tree t;
    for (int c : children[node]) t.children.push_back(build(c));
    return t;
  };
  return build(0);
}

std::vector<double> design(const std::vector<int>& parent) {
  std::vector<double> out;
  std::function<void(const placed&)> flatten = [&](const placed& p) {
    out.push_back(p.offset);
    for (const placed& c : p.children) flatten(c);
  };
  flatten(designP(from_parents(parent)).first);
  return out;
}

}  // namespace oracle

std::vector<double> layout(const std::vector<int>& parent) { return resolucion::design(parent); }

// ---- Hand-computed trees ----------------------------------------------------------------------------

TEST(Layout, HandComputedTrees) {
  struct example {
    std::string tree;
    std::vector<double> offsets;  // pre-order
  };
  const std::vector<example> table = {
      {".", {0.0}},
      {"(.)", {0.0, 0.0}},
      {"(..)", {0.0, -0.5, 0.5}},
      {"(...)", {0.0, -1.0, 0.0, 1.0}},
      {"((..).)", {0.0, -0.5, -0.5, 0.5, 0.5}},
      // A small subtree between two wide ones sits midway, not packed against the left one.
      {"((...).(...))", {0.0, -1.5, -1.0, 0.0, 1.0, 0.0, 1.5, -1.0, 0.0, 1.0}},
      {"((...)..(.)(...))", {0.0, -2.5, -1.0, 0.0, 1.0, -1.5, -0.5, 0.5, 0.0, 2.5, -1.0, 0.0, 1.0}},
  };
  for (const auto& [tree, offsets] : table) EXPECT_EQ(layout(parse_tree(tree)), offsets) << tree;
}

TEST(Layout, OracleFitsFromEachSideAsWorkedByHand) {
  const oracle::extent wide{{0, 0}, {-1, 1}}, leaf{{0, 0}};
  EXPECT_EQ(oracle::fitlistl({wide, leaf, wide}), (std::vector<double>{0, 1, 3}));
  EXPECT_EQ(oracle::fitlistr({wide, leaf, wide}), (std::vector<double>{-3, -1, 0}));
}

TEST(Layout, EmptyTreeAndSingleChildChain) {
  EXPECT_TRUE(layout({}).empty());
  std::vector<int> path(101);  // the deepest tree a build can make
  for (std::size_t i = 0; i < path.size(); ++i) path[i] = static_cast<int>(i) - 1;
  const auto offsets = layout(path);
  EXPECT_TRUE(std::all_of(offsets.begin(), offsets.end(), [](double x) { return x == 0.0; }));
}

// ---- Properties on generated trees ------------------------------------------------------------------

class GeneratedTrees : public ::testing::Test {
 protected:
  void SetUp() override {
    std::mt19937 rng(20261215);
    for (int i = 0; i < 60; ++i) trees.push_back(random_tree(rng, 2 + i % 8, 2 + i % 3));
  }
  std::vector<std::vector<int>> trees;
};

TEST_F(GeneratedTrees, AgreeWithTheListTranscription) {
  for (const auto& parent : trees) {
    const auto fast = layout(parent), slow = oracle::design(parent);
    ASSERT_EQ(fast.size(), slow.size());
    for (std::size_t i = 0; i < fast.size(); ++i) EXPECT_DOUBLE_EQ(fast[i], slow[i]) << "node " << i;
  }
}

TEST_F(GeneratedTrees, SameLevelNodesAreAtLeastOneUnitApart) {
  for (const auto& parent : trees) {
    const auto x = absolute(parent, layout(parent));
    const auto level = levels(parent);
    std::map<int, double> last;  // pre-order meets each level's nodes from left to right
    for (std::size_t i = 0; i < parent.size(); ++i) {
      if (auto it = last.find(level[i]); it != last.end()) {
        EXPECT_GE(x[i] - it->second, 1.0 - 1e-9);
      }
      last[level[i]] = x[i];
    }
  }
}

// Framed subtrees (nested ones too): on every level a frame spans, its own nodes stand at least the
// margin inside it and every other node at least one unit outside it.
TEST_F(GeneratedTrees, FramesHoldTheirSubtreeAndKeepOtherNodesClear) {
  for (const auto& parent : trees) {
    std::vector<std::size_t> framed;
    for (std::size_t i = 1; i < parent.size(); ++i)
      if (i % 5 == 3) framed.push_back(i);
    std::vector<resolucion::frame_box> frames;
    const auto x = absolute(parent, resolucion::design(parent, framed, frames));
    ASSERT_EQ(frames.size(), framed.size());
    const auto level = levels(parent);
    std::vector<std::size_t> end(parent.size());  // one past each subtree's last node, in pre-order
    for (std::size_t i = parent.size(); i-- > 0;) {
      end[i] = std::max(end[i], i + 1);
      if (i > 0) end[parent[i]] = std::max(end[parent[i]], end[i]);
    }
    for (const auto& f : frames) {
      const double left = x[f.node] + f.left, right = x[f.node] + f.right;
      int deepest = level[f.node];
      for (std::size_t k = f.node; k < end[f.node]; ++k) {
        deepest = std::max(deepest, level[k]);
        EXPECT_GE(x[k] - left, resolucion::frame_margin - 1e-9);
        EXPECT_GE(right - x[k], resolucion::frame_margin - 1e-9);
      }
      for (std::size_t k = 0; k < parent.size(); ++k) {
        if ((k >= f.node && k < end[f.node]) || level[k] < level[f.node] || level[k] > deepest) continue;
        EXPECT_TRUE(x[k] <= left - 1.0 + 1e-9 || x[k] >= right + 1.0 - 1e-9)
            << "node " << k << " in frame " << f.node;
      }
    }
  }
}

TEST_F(GeneratedTrees, ParentsAreCentredOverFirstAndLastChild) {
  for (const auto& parent : trees) {
    const auto offset = layout(parent);
    for (const auto& kids : children_of(parent))
      if (!kids.empty()) {
        EXPECT_NEAR(offset[kids.front()], -offset[kids.back()], 1e-9);
      }
  }
}

TEST_F(GeneratedTrees, MirrorImageIsDrawnMirrored) {
  for (const auto& parent : trees) {
    const auto offset = layout(parent);
    const auto [mirrored, index] = mirror(parent);
    const auto mirrored_offset = layout(mirrored);
    for (std::size_t i = 0; i < parent.size(); ++i) EXPECT_NEAR(mirrored_offset[index[i]], -offset[i], 1e-9);
  }
}

TEST(Layout, IdenticalSubtreesAreDrawnIdentically) {
  // Trees assembled from a small pool of shapes, so that many subtrees repeat in different contexts.
  std::mt19937 rng(7);
  std::vector<std::string> pool = {"."};
  for (int i = 0; i < 40; ++i) {
    std::string shape = "(";
    const int n = std::uniform_int_distribution<int>(1, 4)(rng);
    for (int k = 0; k < n; ++k) shape += pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
    pool.push_back(shape + ")");
  }
  std::string forest = "(";
  for (std::size_t i = pool.size() - 12; i < pool.size(); ++i) forest += pool[i] + pool[i / 2];
  forest += ")";
  const auto parent = parse_tree(forest);
  const auto children = children_of(parent);
  // As boxes too, each as wide as its node's children make it, so that equal shapes have equal widths.
  std::vector<resolucion::box_widths> widths(parent.size());
  for (std::size_t i = 0; i < parent.size(); ++i)
    widths[i] = {7.0 * static_cast<double>(1 + children[i].size()),
                 5.0 * static_cast<double>(3 - children[i].size() % 3)};
  std::vector<resolucion::frame_box> frames;
  for (const auto& offset : {layout(parent), resolucion::design_boxes(parent, widths, {2.0, 1.0}, {}, frames)}) {
    // Shape of every subtree and the offsets inside it, in pre-order.
    std::map<std::string, std::vector<double>> seen;
    std::function<std::string(int, std::vector<double>&)> describe = [&](int node, std::vector<double>& inside) {
      std::string shape = children[node].empty() ? "." : "(";
      for (int c : children[node]) {
        inside.push_back(offset[c]);
        shape += describe(c, inside);
      }
      return children[node].empty() ? shape : shape + ")";
    };
    int repeats = 0;
    for (std::size_t i = 0; i < parent.size(); ++i) {
      std::vector<double> inside;
      const std::string shape = describe(static_cast<int>(i), inside);
      auto [it, fresh] = seen.emplace(shape, inside);
      if (!fresh && !inside.empty()) {
        ++repeats;
        EXPECT_EQ(it->second, inside) << shape;
      }
    }
    EXPECT_GT(repeats, 10);
  }
}

// ---- Nodes and labels as boxes -----------------------------------------------------------------------

std::vector<double> boxes(const std::vector<int>& parent, const std::vector<resolucion::box_widths>& widths,
                          double gap) {
  std::vector<resolucion::frame_box> frames;
  return resolucion::design_boxes(parent, widths, {gap, 1.0}, {}, frames);
}

// Widths as texts give them: nodes and labels from a few characters to a long goal.
std::vector<resolucion::box_widths> random_widths(std::mt19937& rng, std::size_t n) {
  std::uniform_int_distribution<int> chars(0, 40);
  std::vector<resolucion::box_widths> widths(n);
  for (auto& w : widths) w = {7.0 * chars(rng), 7.0 * chars(rng)};
  return widths;
}

TEST(BoxLayout, HandComputedTrees) {
  struct example {
    std::string tree;
    std::vector<resolucion::box_widths> widths;
    std::vector<double> offsets;
  };
  const std::vector<example> table = {
      // Nodes decide: (10 + 2 + 20) apart, wherever the parent's width.
      {"(..)", {{90, 0}, {20, 4}, {40, 4}}, {0.0, -16.0, 16.0}},
      // Labels decide.
      {"(..)", {{4, 0}, {4, 30}, {4, 30}}, {0.0, -16.0, 16.0}},
      // A grandchild's label keeps the cousins apart.
      {"((.)(.))", {{4, 0}, {4, 4}, {4, 50}, {4, 4}, {4, 50}}, {0.0, -26.0, 0.0, 26.0, 0.0}},
  };
  for (const auto& [tree, widths, offsets] : table)
    EXPECT_EQ(boxes(parse_tree(tree), widths, 2.0), offsets) << tree;
}

TEST_F(GeneratedTrees, PointsAreBoxesWithoutWidth) {
  for (const auto& parent : trees)
    EXPECT_EQ(boxes(parent, std::vector<resolucion::box_widths>(parent.size()), 1.0), layout(parent));
}

// On every level the node boxes, and the label boxes above them, stand the gap apart in pre-order; framed
// subtrees hold their boxes and keep every other box on the rows they span, and on the label row below,
// the gap outside.
TEST_F(GeneratedTrees, BoxesOnARowKeepTheGapAndFramesKeepOthersOut) {
  constexpr double gap = 3.0, margin = 5.0;
  std::mt19937 rng(99);
  for (const auto& parent : trees) {
    const auto widths = random_widths(rng, parent.size());
    std::vector<std::size_t> framed;
    for (std::size_t i = 1; i < parent.size(); ++i)
      if (i % 7 == 2) framed.push_back(i);
    std::vector<resolucion::frame_box> frames;
    const auto x = absolute(parent, resolucion::design_boxes(parent, widths, {gap, margin}, framed, frames));
    const auto level = levels(parent);
    // Row 2L holds the labels above level L, row 2L + 1 its nodes.
    auto span = [&](std::size_t i, int row) {
      const double w = row % 2 ? widths[i].node : widths[i].label;
      return std::pair{x[i] - w / 2, x[i] + w / 2};
    };
    auto rows_of = [&](std::size_t i) {
      return i == 0 ? std::vector<int>{1} : std::vector<int>{2 * level[i], 2 * level[i] + 1};
    };
    std::map<int, double> right;  // the right end of the last box met on each row
    for (std::size_t i = 0; i < parent.size(); ++i)
      for (int row : rows_of(i)) {
        const auto [l, r] = span(i, row);
        if (auto it = right.find(row); it != right.end()) {
          EXPECT_GE(l - it->second, gap - 1e-9) << "node " << i;
        }
        right[row] = r;
      }
    std::vector<std::size_t> end(parent.size());
    for (std::size_t i = parent.size(); i-- > 0;) {
      end[i] = std::max(end[i], i + 1);
      if (i > 0) end[parent[i]] = std::max(end[parent[i]], end[i]);
    }
    for (const auto& f : frames) {
      const double left = x[f.node] + f.left, rightmost = x[f.node] + f.right;
      int deepest = level[f.node];
      for (std::size_t k = f.node; k < end[f.node]; ++k) {
        deepest = std::max(deepest, level[k]);
        for (int row : rows_of(k)) {
          if (k == f.node && row % 2 == 0) continue;  // the label above the frame
          const auto [l, r] = span(k, row);
          EXPECT_GE(l - left, margin - 1e-9);
          EXPECT_GE(rightmost - r, margin - 1e-9);
        }
      }
      for (std::size_t k = 0; k < parent.size(); ++k) {
        if (k >= f.node && k < end[f.node]) continue;
        for (int row : rows_of(k)) {
          if (row < 2 * level[f.node] + 1 || row > 2 * deepest + 2) continue;
          const auto [l, r] = span(k, row);
          EXPECT_TRUE(r <= left - gap + 1e-9 || l >= rightmost + gap - 1e-9)
              << "node " << k << " in frame " << f.node;
        }
      }
    }
  }
}

TEST_F(GeneratedTrees, BoxesKeepParentsCentredAndMirrorImagesMirrored) {
  std::mt19937 rng(5);
  for (const auto& parent : trees) {
    const auto widths = random_widths(rng, parent.size());
    const auto offset = boxes(parent, widths, 2.0);
    for (const auto& kids : children_of(parent))
      if (!kids.empty()) {
        EXPECT_NEAR(offset[kids.front()], -offset[kids.back()], 1e-9);
      }
    const auto [mirrored, index] = mirror(parent);
    std::vector<resolucion::box_widths> mirrored_widths(parent.size());
    for (std::size_t i = 0; i < parent.size(); ++i) mirrored_widths[index[i]] = widths[i];
    const auto mirrored_offset = boxes(mirrored, mirrored_widths, 2.0);
    for (std::size_t i = 0; i < parent.size(); ++i) EXPECT_NEAR(mirrored_offset[index[i]], -offset[i], 1e-9);
  }
}

}  // namespace
