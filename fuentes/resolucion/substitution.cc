/*
 * Replaces variables in terms by their bound values, building new compound cells in the arena only
 * where an argument changed and sharing the rest. A var_map holds the bindings; replace_vars looks
 * them up, first by a bounded recursion and then, for bigger terms, with an explicit stack.
 * applier, subst and composicion are all built on it. Replacement is simultaneous: an inserted
 * value is not searched again, so {X/Y, Y/a} turns X into Y, not a.
 */
#include "resolucion/substitution.h"

#include <array>
#include <optional>

namespace resolucion {

using prolog::term;

void var_map::set(term var, term value) {
  // A non-empty hash table is the sign that the map has outgrown its array; from then on the array
  // is ignored until clear().
  if (!hashed_.empty()) {
    hashed_[var] = value;
    return;
  }
  for (std::size_t i = 0; i < count_; ++i) {
    if (linear_[i].var == var) {
      linear_[i].value = value;
      return;
    }
  }
  if (count_ < linear_limit) {
    linear_[count_++] = {var, value};
    return;
  }
  // The array is full and `var` is new: everything moves to the hash table, so no binding is ever
  // split between the two.
  for (std::size_t i = 0; i < count_; ++i) hashed_.emplace(linear_[i].var, linear_[i].value);
  hashed_.emplace(var, value);
  count_ = 0;
}

term var_map::find(term var) const {
  if (!hashed_.empty()) {
    auto it = hashed_.find(var);
    return it == hashed_.end() ? nullptr : it->second;
  }
  for (std::size_t i = 0; i < count_; ++i)
    if (linear_[i].var == var) return linear_[i].value;
  return nullptr;
}

void var_map::clear() {
  count_ = 0;
  hashed_.clear();
}

namespace {

constexpr int small_term_cells = 64;

// `t` replaced by recursion while it has at most `budget` compound cells with variables, each of at
// most eight arguments; nullptr past that (the copies made so far are left to the arena).
template <class Lookup>
term replace_small(term t, const Lookup& lookup, prolog::term_arena& arena, int& budget) {
  if (prolog::is_var(t)) {
    term r = lookup.find(t);
    return r ? r : t;
  }
  if (prolog::is_ground(t)) return t;
  // The budget is shared by the whole recursion, not counted per branch. A null result means
  // giving up, never "unchanged", and each caller passes it straight up.
  if (--budget < 0 || t->arity > 8) return nullptr;
  std::array<term, 8> args;
  bool same = true;
  for (std::size_t i = 0; i < t->arity; ++i) {
    term r = replace_small(t->arg(i), lookup, arena, budget);
    if (!r) return nullptr;
    args[i] = r;
    same = same && r == t->arg(i);
  }
  // Returning `t` itself when no argument changed lets the cell above detect this by comparing
  // pointers.
  return same ? t : arena.compound(prolog::name_of(t), std::span<const term>(args.data(), t->arity));
}

}  // namespace

template <class Lookup>
term replace_vars(term t, const Lookup& lookup, prolog::term_arena& arena) {
  if (lookup.empty()) return t;
  if (prolog::is_var(t)) {
    term r = lookup.find(t);
    return r ? r : t;
  }
  if (prolog::is_ground(t)) return t;
  // Most literals and bindings are a few cells: replaced by recursion, without the general way's stacks.
  int budget = small_term_cells;
  // On giving up, the work below starts again from the whole of `t`.
  if (term r = replace_small(t, lookup, arena, budget)) return r;

  struct frame {
    term src;
    std::uint32_t next;
    std::size_t base;
  };
  scratch_vector<frame> stack_scratch;
  scratch_vector<term> out_scratch;
  std::vector<frame>& stack = *stack_scratch;
  std::vector<term>& out = *out_scratch;
  // Past the first cells, each shared part is copied once and its copy shared in turn: a term shared
  // many times over is not walked as the huge tree it stands for.
  constexpr std::size_t cells_before_sharing_counts = 1 << 18;
  std::size_t cells = 0;
  std::optional<std::unordered_map<term, term>> copied;  // made only for a big term
  const auto copy_of = [&copied](term a) -> term {
    if (!copied) return nullptr;
    const auto it = copied->find(a);
    return it == copied->end() ? nullptr : it->second;
  };
  stack.push_back({t, 0, 0});
  for (;;) {
    frame& f = stack.back();
    if (f.next < f.src->arity) {
      // `next` is advanced before any push, because pushing may move the frames and leave `f`
      // dangling; `f` is not used after that in this pass.
      term a = f.src->arg(f.next++);
      if (prolog::is_ground(a)) {
        out.push_back(a);
      } else if (prolog::is_compound(a)) {
        if (term done = copy_of(a)) {
          out.push_back(done);
        } else {
          stack.push_back({a, 0, out.size()});
        }
      } else {
        term r = lookup.find(a);
        out.push_back(r ? r : a);
      }
      continue;
    }
    // The finished arguments of this cell are the top of `out`, from `base` on. For f(X, a) with
    // X/b they are b and a, which make f(b, a); they are then dropped and the new cell takes their
    // place as an argument of the parent.
    std::span<const term> args(out.data() + f.base, f.src->arity);
    bool same = true;
    for (std::size_t i = 0; i < args.size() && same; ++i) same = args[i] == f.src->arg(i);
    term r = same ? f.src : arena.compound(prolog::name_of(f.src), args);
    // Only cells finished after the first 262144 are recorded, which spares ordinary terms the
    // cost of the hash table.
    if (++cells > cells_before_sharing_counts) [[unlikely]] {
      if (!copied) copied.emplace();
      copied->emplace(f.src, r);
    }
    out.resize(f.base);
    stack.pop_back();
    if (stack.empty()) return r;
    out.push_back(r);
  }
}

template term replace_vars(term t, const var_map& lookup, prolog::term_arena& arena);
template term replace_vars(term t, const clause_var_map& lookup, prolog::term_arena& arena);

// If a variable occurs twice in `sigma`, its last value wins.
applier::applier(std::span<const binding> sigma) {
  for (const auto& b : sigma) map_.set(b.var, b.value);
}

term applier::operator()(term t, prolog::term_arena& arena) const { return replace_vars(t, map_, arena); }

term subst(term var, term value, term x, prolog::term_arena& arena) {
  var_map one;
  one.set(var, value);
  return replace_vars(x, one, arena);
}

// The new binding is applied to the existing values before it is appended: {X/f(Y)} with Y/a
// becomes {X/f(a), Y/a}. Appending first would also apply `b` to its own value.
void composicion(substitution& sigma, binding b, prolog::term_arena& arena) {
  for (auto& pair : sigma) pair.value = subst(b.var, b.value, pair.value, arena);
  sigma.push_back(b);
}

// Looks for the variable by identity, `t` itself included, so occurs_in(X, X) is true. Ground
// parts are skipped, and the explicit stack keeps deep terms off the call stack.
bool occurs_in(term var, term t) {
  bool found = false;
  scratch_vector<term> scratch;
  std::vector<term>& stack = *scratch;
  stack.push_back(t);
  while (!stack.empty() && !found) {
    term x = stack.back();
    stack.pop_back();
    if (x == var) {
      found = true;
    } else if (!prolog::is_ground(x)) {
      for (term a : x->args()) stack.push_back(a);
    }
  }
  return found;
}

}  // namespace resolucion
