// The display texts of a tree node, made once as the builder numbers it, while its terms are fresh in
// memory: every literal of the goal, the step's unifier and the answer, each with the node's variable
// names. Texts a step leaves as they were are the parent's own.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "prolog/block_arena.h"
#include "prolog/term.h"
#include "prolog/writer.h"
#include "resolucion/memory_guard.h"
#include "resolucion/sld_tree.h"

namespace resolucion {

// The names of one tree node, first pair first; long lists are searched through a sorted copy.
class node_namer final : public prolog::variable_namer {
 public:
  void reset(std::span<const node_name> names);
  std::string_view name(prolog::term var) const override;

 private:
  static constexpr std::size_t linear_limit = 16;
  std::span<const node_name> names_;
  std::vector<node_name> sorted_;
};

// "{}" for no pairs, else the text of {L1/R1, ..., Lk/Rk} (one right side per left one), into `out`
// (cleared first).
void write_substitution(std::string& out, std::span<const prolog::term> lefts,
                        std::span<const prolog::term> rights, const prolog::write_options& options);

// Makes the texts of a build's nodes into `store`, where they live as long as the build.
class text_maker {
 public:
  // With `reuse_parent_texts`, texts that must equal the parent's are the parent's instead of being
  // written again. The answer shows the goal variables from `first_answered` on. A text shortened for
  // its length is told to `guard`, when given.
  text_maker(text_store& store, std::span<const prolog::term> goal_vars, bool reuse_parent_texts,
             std::size_t first_answered = 0, memory_guard* guard = nullptr);

  // The texts of `node`, whose terms are `terms`; its parent's (with `parent_terms`) are already made.
  void make(sld_node& node, const node_terms& terms, const sld_node* parent, const node_terms* parent_terms);

  // The text of `t` with the names `names`, kept.
  std::string_view write(prolog::term t, std::span<const node_name> names);

 private:
  kept_text keep(std::string_view text);
  // `scratch_` kept, after the guard has seen the terms it was written from when it was shortened.
  kept_text keep_written(std::span<const prolog::term> from);
  kept_text substitution(std::span<const prolog::term> lefts, std::span<const prolog::term> rights);

  std::span<const prolog::term> goal_vars_;
  std::size_t first_answered_;
  bool reuse_;
  text_store& store_;
  memory_guard* guard_;
  node_namer namer_;
  prolog::write_options options_;
  std::string scratch_;
  std::vector<kept_text> literals_;
  kept_text no_pairs_;  // "{}", kept once
  std::vector<prolog::term> lefts_, rights_;
};

}  // namespace resolucion
