// Loop detection: before a node is expanded it is compared with the nodes numbered before it in its
// own tree (the main tree, or one subsidiary tree without the trees nested in it). A match
// with an ancestor is a loop (ciclica); with cycle detection on, a first match elsewhere is a
// repetition (repetida). Every candidate is first compared by a variant-invariant hash of goals and
// answer, and only a candidate with the same hash is compared term by term: with detection on, the
// candidates are the earlier nodes of that hash, checked in increasing number, which gives the same
// first match as walking every earlier node; with detection off, only the ancestors can decide, and
// their hashes are kept along the current branch.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "resolucion/sld_tree.h"

namespace resolucion {

// Where the loop test finds nodes' terms: those of the current branch by level and, when the terms of
// every node of the tree are kept, those by number from `first`.
struct tree_terms {
  std::span<node_terms* const> by_level;
  std::span<node_terms* const> by_number;
  int first = 0;
  // Of node `n`, which is `node`: on the current branch unless every node's terms are kept.
  const node_terms& of(const sld_node& node, int n) const {
    return by_number.empty() ? *by_level[static_cast<std::size_t>(node.level)]
                             : *by_number[static_cast<std::size_t>(n - first)];
  }
};

struct loop_found {
  int node = 0;
  loop_kind kind = loop_kind::ninguno;
};

// The match of node `b` against the earlier node `a`: goal lists are variants, computed answers are
// variants (each with its own renaming), and every answer term of `b` occurs at the same positions of
// both goal lists (positions taken in the goal list as one list term, tails included).
// `goal_vars` are the goal's variables, the left-hand sides of every computed answer.
bool same_node(const node_terms& a, const node_terms& b, std::span<const prolog::term> goal_vars,
               prolog::term_arena& arena);

class loop_detector {
 public:
  loop_detector(std::span<const prolog::term> goal_vars, bool detection, prolog::term_arena& arena)
      : goal_vars_(goal_vars), detection_(detection), arena_(arena) {}

  // Node `n` is nodes[n - 1]; path[l] is the number of its ancestor at level l (path[level] == n).
  // Runs the loop test when `test` is set and the goals hold no `!`, then records the node as a
  // candidate for later nodes. Every processed node must be visited, in number order.
  std::optional<loop_found> visit(const node_store& nodes, const tree_terms& terms, int n,
                                  std::span<const int> path, bool test);

 private:
  // The hash of node `n` (`node`, whose terms are `own`), from those of its goals and answer terms;
  // a term its parent held at the same place has the parent's hash.
  std::uint64_t hash_of(const node_store& nodes, const tree_terms& terms, const sld_node& node, int n,
                        const node_terms& own);

  std::span<const prolog::term> goal_vars_;
  bool detection_;
  prolog::term_arena& arena_;
  // Open addressing: one slot per distinct hash, holding the first and last node with that hash.
  struct chain {
    std::uint64_t hash = 0;
    int first = 0;  // 0: free slot
    int last = 0;
  };
  chain& slot(std::uint64_t hash);

  std::vector<chain> slots_ = std::vector<chain>(1024);
  std::size_t used_ = 0;
  std::vector<int> next_;  // next_[n]: the next node with n's hash, 0 at the end

  // Detection off: the hash of the node tested last at each level of the current branch.
  struct tested {
    int node = 0;
    std::uint64_t hash = 0;
  };
  std::vector<tested> branch_;

  // By level: the hashes of the goals and answer terms of the node hashed last there.
  struct term_hashes {
    int node = 0;
    std::vector<std::uint64_t> goals, rc;
  };
  std::vector<term_hashes> hashes_;
};

// The reference test: walks the `earlier` nodes of the same tree, in number order.
std::optional<loop_found> loop_test_literal(const node_store& nodes, const tree_terms& terms,
                                            std::span<const int> earlier, int n, std::span<const int> path,
                                            std::span<const prolog::term> goal_vars, bool detection,
                                            prolog::term_arena& arena);

}  // namespace resolucion
