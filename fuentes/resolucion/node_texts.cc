#include "resolucion/node_texts.h"

#include <algorithm>

namespace resolucion {

using prolog::term;

void node_namer::reset(std::span<const node_name> names) {
  names_ = names;
  sorted_.clear();
  if (names.size() <= linear_limit) return;
  sorted_.assign(names.begin(), names.end());
  std::stable_sort(sorted_.begin(), sorted_.end(),
                   [](const node_name& a, const node_name& b) { return a.var < b.var; });
}

std::string_view node_namer::name(term var) const {
  if (sorted_.empty()) {
    for (const node_name& n : names_)
      if (n.var == var) return n.name.name();
    return {};
  }
  auto it =
      std::lower_bound(sorted_.begin(), sorted_.end(), var, [](const node_name& n, term v) { return n.var < v; });
  return it != sorted_.end() && it->var == var ? it->name.name() : std::string_view();
}

void write_substitution(std::string& out, std::span<const term> lefts, std::span<const term> rights,
                        const prolog::write_options& options) {
  out.clear();
  if (lefts.empty()) {
    out = "{}";
    return;
  }
  prolog::write_pairs(out, lefts, rights, options);
}

text_maker::text_maker(text_store& store, std::span<const term> goal_vars, bool reuse_parent_texts,
                       std::size_t first_answered, memory_guard* guard)
    : goal_vars_(goal_vars),
      first_answered_(first_answered),
      reuse_(reuse_parent_texts),
      store_(store),
      guard_(guard) {
  options_.namer = &namer_;
  no_pairs_ = keep("{}");
}

kept_text text_maker::keep(std::string_view text) {
  if (text.empty()) return {};
  return store_.keep(text);
}

kept_text text_maker::keep_written(std::span<const term> from) {
  // Only a text longer than the writer's bound was shortened: the others cost what is kept.
  if (guard_ && scratch_.size() > options_.max_length) guard_->admit_whole_texts(from);
  return keep(scratch_);
}

kept_text text_maker::substitution(std::span<const term> lefts, std::span<const term> rights) {
  if (lefts.empty()) return no_pairs_;
  write_substitution(scratch_, lefts, rights, options_);
  return keep_written(rights);
}

std::string_view text_maker::write(term t, std::span<const node_name> names) {
  namer_.reset(names);
  scratch_.clear();
  prolog::write_term(scratch_, t, options_);
  return store_.view(keep_written({&t, 1}));
}

void text_maker::make(sld_node& node, const node_terms& terms, const sld_node* parent,
                      const node_terms* parent_terms) {
  namer_.reset(terms.names);
  const bool reuse = reuse_ && parent;
  // A step keeps the literals before the selected one in place and those after it at the same
  // distance from the end; where such a literal is the parent's very term, its variables keep their
  // names in the child, so its text is the parent's.
  const std::span<const term> before = reuse ? parent_terms->goals : std::span<const term>();
  const std::ptrdiff_t shift =
      static_cast<std::ptrdiff_t>(before.size()) - static_cast<std::ptrdiff_t>(terms.goals.size());
  literals_.resize(terms.goals.size());
  for (std::size_t i = 0; i < terms.goals.size(); ++i) {
    const std::ptrdiff_t from_end = static_cast<std::ptrdiff_t>(i) + shift;
    if (i < before.size() && before[i] == terms.goals[i]) {
      literals_[i] = goal_texts(store_, *parent)[i];
    } else if (from_end >= 0 && static_cast<std::size_t>(from_end) < before.size() &&
               before[static_cast<std::size_t>(from_end)] == terms.goals[i]) {
      literals_[i] = goal_texts(store_, *parent)[static_cast<std::size_t>(from_end)];
    } else {
      scratch_.clear();
      prolog::write_term(scratch_, terms.goals[i], options_);
      literals_[i] = keep_written({&terms.goals[i], 1});
    }
  }
  node.goal_text_list = store_.keep_list(literals_);
  node.goal_text_count = static_cast<std::uint32_t>(literals_.size());

  lefts_.clear();
  rights_.clear();
  for (const binding& b : terms.unifier) {
    lefts_.push_back(b.var);
    rights_.push_back(b.value);
  }
  node.unifier_text = substitution(lefts_, rights_);

  // A step that leaves the answer's terms as they were keeps the parent's answer text: every variable
  // in them occurs in the child, where it keeps the parent's name.
  if (reuse && std::ranges::equal(parent_terms->rc, terms.rc)) node.answer_text = parent->answer_text;
  else node.answer_text = substitution(goal_vars_.subspan(first_answered_), terms.rc.subspan(first_answered_));
}

}  // namespace resolucion
