// Substitution lists (pairs Var -> Term in elimination order) and their application. Applying builds new
// terms and shares every subterm that does not change; terms are walked with an explicit stack.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "prolog/scratch_vector.h"
#include "prolog/term.h"

namespace resolucion {

struct binding {
  prolog::term var;
  prolog::term value;
};
using substitution = std::vector<binding>;
using prolog::scratch_vector;

// Variable -> term lookup: a short linear table held inline (maps made at every step never allocate),
// which switches to hashing once it grows.
class var_map {
 public:
  void set(prolog::term var, prolog::term value);
  prolog::term find(prolog::term var) const;  // nullptr when absent
  bool empty() const { return count_ == 0 && hashed_.empty(); }
  void clear();

 private:
  static constexpr std::size_t linear_limit = 12;
  std::array<binding, linear_limit> linear_;
  std::size_t count_ = 0;
  std::unordered_map<prolog::term, prolog::term> hashed_;
};

// Variable -> term lookup for the variables of one stored clause when their serials run without a
// gap: a slot per variable, found by its serial's distance from the first. Renaming a clause at every
// step asks it for each variable the copy meets, goal variables included (they are never in it).
class clause_var_map {
 public:
  // Maps nothing yet, for the variables of serials first .. first + count - 1.
  void reset(std::uint64_t first, std::size_t count) {
    first_ = first;
    slots_.assign(count, nullptr);
  }
  void set(prolog::term var, prolog::term value) { slots_[var->serial - first_] = value; }
  prolog::term find(prolog::term var) const {  // nullptr when absent
    const std::uint64_t at = var->serial - first_;
    return at < slots_.size() ? slots_[at] : nullptr;
  }
  bool empty() const { return slots_.empty(); }

 private:
  std::uint64_t first_ = 0;
  std::vector<prolog::term> slots_;
};

// `t` with every variable that `lookup` (a var_map or a clause_var_map) maps replaced by its image
// (images are not walked again).
template <class Lookup>
prolog::term replace_vars(prolog::term t, const Lookup& lookup, prolog::term_arena& arena);

// Applies a unifier (whose pairs never bind a variable that occurs on a right-hand side, so applying
// them all at once equals applying them one after the other).
class applier {
 public:
  explicit applier(std::span<const binding> sigma);
  prolog::term operator()(prolog::term t, prolog::term_arena& arena) const;
  bool identity() const { return map_.empty(); }

 private:
  var_map map_;
};

// `x` with every occurrence of `var` replaced by `value`.
prolog::term subst(prolog::term var, prolog::term value, prolog::term x, prolog::term_arena& arena);

// Every pair (X, S) of `sigma` becomes (X, subst(V, T, S)); then (V, T) is appended.
void composicion(substitution& sigma, binding b, prolog::term_arena& arena);

// True when `var` occurs in `t`.
bool occurs_in(prolog::term var, prolog::term t);

// Calls `visit(v)` for the variables of `t`, depth first and left to right: every variable at least
// once, in the order of their first occurrences. A term shared many times over (f(X,X) nested fifty
// deep is small as a structure, huge as a tree) is walked once per shared part: past the first cells,
// a part met before is skipped.
template <class Visit>
void for_each_var(prolog::term t, Visit&& visit) {
  if (prolog::is_var(t)) {
    visit(t);
    return;
  }
  if (prolog::is_ground(t)) return;
  constexpr std::size_t cells_before_sharing_counts = 1 << 18;
  std::size_t cells = 0;
  std::optional<std::unordered_set<prolog::term>> seen;  // made only for a big term
  scratch_vector<prolog::term> scratch;
  std::vector<prolog::term>& stack = *scratch;
  stack.push_back(t);
  while (!stack.empty()) {
    prolog::term x = stack.back();
    stack.pop_back();
    if (prolog::is_var(x)) {
      visit(x);
    } else if (!prolog::is_ground(x)) {
      if (++cells > cells_before_sharing_counts) [[unlikely]] {
        if (!seen) seen.emplace();
        if (!seen->insert(x).second) continue;
      }
      auto args = x->args();
      for (auto it = args.rbegin(); it != args.rend(); ++it) stack.push_back(*it);
    }
  }
}

}  // namespace resolucion
