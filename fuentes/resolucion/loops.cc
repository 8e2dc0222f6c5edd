/*
 * Decides whether a node's goals and answer repeat those of an earlier node, and whether that node
 * lies on its own branch. The detector hashes each node, reusing hashes stored for its parent one
 * level up, and runs the costlier term comparison only where hashes agree. With detection off the
 * hashes are kept by level; with it on, an open-addressed table heads linked lists of node
 * numbers. Both stores describe nodes already visited, so a parent has to come before its
 * children. The literal test walks the candidates directly and keeps no state between calls.
 */
#include "resolucion/loops.h"

#include "prolog/order.h"
#include "prolog/variant.h"
#include "resolucion/hbvs.h"

namespace resolucion {

using prolog::term;

namespace {

term goal_list(const node_terms& node, prolog::term_arena& arena) { return arena.list(node.goals); }

// The computed answer as one term: rc(V1, T1, ..., Vk, Tk).
term answer_term(const node_terms& node, std::span<const term> goal_vars, prolog::term_arena& arena) {
  static const prolog::atom rc = prolog::atom::intern("rc");
  std::vector<term> args;
  args.reserve(2 * goal_vars.size());
  for (std::size_t i = 0; i < goal_vars.size(); ++i) {
    args.push_back(goal_vars[i]);
    args.push_back(node.rc[i]);
  }
  return arena.compound(rc, args);
}

// `t` is at the same positions in `a` and `b`, two variants (so of the same shape).
bool same_positions(term t, term a, term b) {
  std::vector<std::pair<term, term>> stack{{a, b}};
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    // Identity, not variance: a variable B in `t` does not match an A at the same position. A `t`
    // that occurs in neither term passes.
    if (prolog::identical(x, t) != prolog::identical(y, t)) return false;
    if (prolog::is_compound(x) && prolog::is_compound(y) && x->arity == y->arity)
      for (std::size_t i = 0; i < x->arity; ++i) stack.push_back({x->arg(i), y->arg(i)});
  }
  return true;
}

bool is_ancestor(const sld_node& m, int m_number, const sld_node& node, std::span<const int> path) {
  // The level test comes first: it excludes the node itself and keeps the index inside `path`.
  return m.level < node.level && path[m.level] == m_number;
}

}  // namespace

bool same_node(const node_terms& a, const node_terms& b, std::span<const term> goal_vars,
               prolog::term_arena& arena) {
  if (a.goals.size() != b.goals.size()) return false;
  // Literal by literal first: necessary, and it spares building the lists for most candidates.
  for (std::size_t i = 0; i < a.goals.size(); ++i)
    if (!prolog::is_variant(a.goals[i], b.goals[i])) return false;
  // Separate literals may each be variants under different renamings: p(X), q(X) against p(X),
  // q(Y) passes the loop above and fails here, where one renaming must serve the whole list.
  term la = goal_list(a, arena);
  term lb = goal_list(b, arena);
  if (!prolog::is_variant(la, lb)) return false;
  if (!goal_vars.empty() &&
      !prolog::is_variant(answer_term(a, goal_vars, arena), answer_term(b, goal_vars, arena)))
    return false;
  for (term t : b.rc)
    if (!same_positions(t, lb, la)) return false;
  return true;
}

std::uint64_t loop_detector::hash_of(const node_store& nodes, const tree_terms& terms, const sld_node& node, int n,
                                     const node_terms& own) {
  const auto level = static_cast<std::size_t>(node.level);
  // Resized before any pointer or reference into `hashes_` is taken, since growth would invalidate
  // both.
  if (hashes_.size() <= level) hashes_.resize(level + 1);
  // The parent's hashes, when this tree hashed it (a subsidiary tree's root hangs from another's).
  const term_hashes* parent = level > 0 && hashes_[level - 1].node == node.parent ? &hashes_[level - 1] : nullptr;
  const node_terms* parent_terms = parent ? &terms.of(nodes[node.parent - 1], node.parent) : nullptr;
  term_hashes& mine = hashes_[level];
  mine.node = n;
  // A step keeps the goals before the selected one in place and those after it at the same distance
  // from the end.
  const std::ptrdiff_t shift = parent ? static_cast<std::ptrdiff_t>(parent_terms->goals.size()) -
                                            static_cast<std::ptrdiff_t>(own.goals.size())
                                      : 0;
  mine.goals.resize(own.goals.size());
  for (std::size_t i = 0; i < own.goals.size(); ++i) {
    const term g = own.goals[i];
    const std::ptrdiff_t from_end = static_cast<std::ptrdiff_t>(i) + shift;
    if (parent && i < parent_terms->goals.size() && parent_terms->goals[i] == g) mine.goals[i] = parent->goals[i];
    else if (parent && from_end >= 0 && static_cast<std::size_t>(from_end) < parent_terms->goals.size() &&
             parent_terms->goals[static_cast<std::size_t>(from_end)] == g)
      mine.goals[i] = parent->goals[static_cast<std::size_t>(from_end)];
    else mine.goals[i] = prolog::variant_hash(g);
  }
  mine.rc.resize(own.rc.size());
  for (std::size_t i = 0; i < own.rc.size(); ++i)
    mine.rc[i] = parent && i < parent_terms->rc.size() && parent_terms->rc[i] == own.rc[i]
                     ? parent->rc[i]
                     : prolog::variant_hash(own.rc[i]);

  // Goals are hashed one by one, so variables shared between them leave no trace: equal hashes
  // only nominate a candidate, and same_node decides.
  std::uint64_t h = own.goals.size() * 0x9E3779B97F4A7C15ull;
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull + (h >> 29); };
  for (std::uint64_t g : mine.goals) mix(g);
  for (std::uint64_t t : mine.rc) mix(t);
  return h;
}

// Finds the slot of `hash` or claims a free one. A claimed slot still reads as free until the
// caller sets `first`, and the reference lasts only until a later call grows the table.
loop_detector::chain& loop_detector::slot(std::uint64_t hash) {
  // Keeps the table at most half full, so probing always meets a free slot. With 1024 slots, the
  // call made when 512 are used doubles it; the reinsertions below cannot trigger another growth.
  if (2 * (used_ + 1) > slots_.size()) {
    std::vector<chain> old(slots_.size() * 2);
    old.swap(slots_);
    used_ = 0;
    for (const chain& c : old)
      if (c.first) slot(c.hash) = c;
  }
  // The mask works because the size starts at 1024 and only doubles, staying a power of two.
  std::size_t mask = slots_.size() - 1;
  for (std::size_t i = (hash ^ (hash >> 31)) & mask;; i = (i + 1) & mask) {
    chain& c = slots_[i];
    if (c.first && c.hash == hash) return c;
    if (!c.first) {
      c.hash = hash;
      ++used_;
      return c;
    }
  }
}

std::optional<loop_found> loop_detector::visit(const node_store& nodes, const tree_terms& terms, int n,
                                               std::span<const int> path, bool test) {
  const sld_node& node = nodes[n - 1];
  const node_terms& own = terms.of(node, n);
  // Leaving before hash_of means this level keeps an older node's number, so a child finds no
  // parent hashes and computes its own in full.
  if (contiene_corte(own.goals)) return std::nullopt;
  if (!detection_) {
    if (!test) return std::nullopt;  // a leaf: never an ancestor of a later node
    std::uint64_t h = hash_of(nodes, terms, node, n, own);
    const auto level = static_cast<std::size_t>(node.level);
    if (branch_.size() <= level) branch_.resize(level + 1);
    branch_[level] = {n, h};
    // Only ancestors can decide; in increasing number they are the path from the root. An ancestor
    // whose goals hold a `!` was not tested and has no hash here: no node without `!` matches it.
    for (std::size_t l = 0; l < level; ++l) {
      const int m = path[l];
      // The node number must match too: the entry at a level may be left over from a branch
      // already finished.
      if (branch_[l].node == m && branch_[l].hash == h &&
          same_node(terms.of(nodes[m - 1], m), own, goal_vars_, arena_))
        return loop_found{m, loop_kind::ciclica};
    }
    return std::nullopt;
  }

  std::uint64_t h = hash_of(nodes, terms, node, n, own);
  // Zero marks the end of a chain, which works because node numbers start at 1.
  if (next_.size() <= static_cast<std::size_t>(n)) next_.resize(n + 1, 0);
  chain& c = slot(h);
  std::optional<loop_found> found;
  if (test) {
    // Candidates off the current branch need the terms of every node kept by number; lookup by
    // level would yield the current branch's node instead.
    for (int m = c.first; m != 0 && !found; m = next_[m]) {
      if (!same_node(terms.of(nodes[m - 1], m), own, goal_vars_, arena_)) continue;
      found = loop_found{m, is_ancestor(nodes[m - 1], m, node, path) ? loop_kind::ciclica : loop_kind::repetida};
    }
  }
  // Linked in only after the search, so a node never meets itself, and at the tail, so the chain
  // stays in increasing number. Untested nodes are linked as well and can match later ones.
  if (c.last) next_[c.last] = n;
  else c.first = n;
  c.last = n;
  return found;
}

std::optional<loop_found> loop_test_literal(const node_store& nodes, const tree_terms& terms,
                                            std::span<const int> earlier, int n, std::span<const int> path,
                                            std::span<const term> goal_vars, bool detection,
                                            prolog::term_arena& arena) {
  const sld_node& node = nodes[n - 1];
  const node_terms& own = terms.of(node, n);
  if (contiene_corte(own.goals)) return std::nullopt;
  for (int m : earlier) {
    const sld_node& candidate = nodes[m - 1];
    if (!same_node(terms.of(candidate, m), own, goal_vars, arena)) continue;
    bool ancestor = is_ancestor(candidate, m, node, path);
    // If nodes 2 and 5 both match and only 5 is an ancestor, detection on reports 2 as repetida,
    // while detection off passes over 2 and reports 5 as ciclica.
    if (ancestor) return loop_found{m, loop_kind::ciclica};
    if (detection) return loop_found{m, loop_kind::repetida};
  }
  return std::nullopt;
}

}  // namespace resolucion
