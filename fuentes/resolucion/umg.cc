#include "resolucion/umg.h"

#include <optional>
#include <unordered_set>
#include <utility>

#include "prolog/order.h"

namespace resolucion {

using prolog::is_compound;
using prolog::is_var;
using prolog::term;

namespace {

// Same name, value and kind at the top (for compounds: same name and arity).
bool same_atomic(term a, term b) { return prolog::identical(a, b); }

// Variables bound so far during one `umg` pass, each to the term found at its position (itself read
// through earlier bindings only at the top).
class pass_bindings {
 public:
  term deref(term t) const {
    while (is_var(t)) {
      term v = map_.find(t);
      if (!v) break;
      t = v;
    }
    return t;
  }

  // True when `var` occurs in `t` read through the bindings.
  // Past the first cells, a shared part met before is not searched again.
  bool occurs(term var, term t) const {
    constexpr std::size_t cells_before_sharing_counts = 1 << 18;
    std::size_t cells = 0;
    std::optional<std::unordered_set<term>> seen;  // made only for a big term
    scratch_vector<term> scratch;
    std::vector<term>& stack = *scratch;
    stack.push_back(t);
    while (!stack.empty()) {
      term x = deref(stack.back());
      stack.pop_back();
      if (x == var) return true;
      if (!is_compound(x) || x->ground) continue;
      if (++cells > cells_before_sharing_counts) [[unlikely]] {
        if (!seen) seen.emplace();
        if (!seen->insert(x).second) continue;
      }
      for (term a : x->args()) stack.push_back(a);
    }
    return false;
  }

  void bind(term var, term value) {
    map_.set(var, value);
    order_.push_back({var, value});
  }

  // The pairs in elimination order, each right-hand side with every binding applied. The bindings are
  // acyclic (occurs check), so resolving them in dependency order needs each resolved once.
  void complete(prolog::term_arena& arena, substitution& out) const {
    var_map resolved;
    out.clear();
    out.reserve(order_.size());
    scratch_vector<std::pair<term, bool>> scratch;  // (variable, its dependencies are resolved)
    std::vector<std::pair<term, bool>>& stack = *scratch;
    for (const auto& b : order_) {
      // A ground value needs nothing resolved, and a dependency of an earlier pair is resolved already.
      term done = resolved.find(b.var);
      if (!done && prolog::is_ground(b.value)) resolved.set(b.var, done = b.value);
      if (!done) {
        stack.push_back({b.var, false});
        while (!stack.empty()) {
          auto [v, ready] = stack.back();
          stack.pop_back();
          if (resolved.find(v)) continue;
          term raw = map_.find(v);
          if (ready) {
            resolved.set(v, replace_vars(raw, resolved, arena));
            continue;
          }
          stack.push_back({v, true});
          for_each_var(raw, [&](term u) {
            if (map_.find(u) && !resolved.find(u)) stack.push_back({u, false});
          });
        }
        done = resolved.find(b.var);
      }
      out.push_back({b.var, done});
    }
  }

 private:
  var_map map_;
  scratch_vector<binding> order_scratch_;  // a pass per clause tried: lent, not allocated
  std::vector<binding>& order_ = *order_scratch_;
};

}  // namespace

bool umg_into(term t1, term t2, prolog::term_arena& arena, substitution& out) {
  pass_bindings bound;
  scratch_vector<std::pair<term, term>> scratch;
  std::vector<std::pair<term, term>>& stack = *scratch;
  stack.push_back({t1, t2});
  while (!stack.empty()) {
    auto [a, b] = stack.back();
    stack.pop_back();
    a = bound.deref(a);
    b = bound.deref(b);
    if (a == b) continue;
    if (is_var(a)) {
      if (!is_var(b) && bound.occurs(a, b)) return false;
      bound.bind(a, b);
      continue;
    }
    if (is_var(b)) {
      if (bound.occurs(b, a)) return false;
      bound.bind(b, a);
      continue;
    }
    if (!is_compound(a) || !is_compound(b)) {
      if (is_compound(a) || is_compound(b) || !same_atomic(a, b)) return false;
      continue;
    }
    if (a->name != b->name || a->arity != b->arity) return false;
    for (std::size_t i = a->arity; i-- > 0;) stack.push_back({a->arg(i), b->arg(i)});
  }
  bound.complete(arena, out);
  return true;
}

std::optional<substitution> umg(term t1, term t2, prolog::term_arena& arena) {
  substitution out;
  if (!umg_into(t1, t2, arena, out)) return std::nullopt;
  return out;
}

std::optional<binding> par_discordancia(term a, term b) {
  std::vector<std::pair<term, term>> stack{{a, b}};
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    if (is_var(x) && is_var(y)) {
      if (x != y) return binding{x, y};
      continue;
    }
    if (is_var(x)) return binding{x, y};
    if (is_var(y)) return binding{y, x};
    if (is_compound(x) && is_compound(y) && x->name == y->name) {
      std::size_t common = std::min(x->arity, y->arity);
      for (std::size_t i = common; i-- > 0;) stack.push_back({x->arg(i), y->arg(i)});
    }
  }
  return std::nullopt;
}

std::optional<substitution> umg_literal(term t1, term t2, prolog::term_arena& arena) {
  term s1 = t1;
  term s2 = t2;
  substitution sigma;
  for (;;) {
    if (prolog::identical(s1, s2)) return sigma;
    auto pair = par_discordancia(s1, s2);
    if (!pair || occurs_in(pair->var, pair->value)) return std::nullopt;
    composicion(sigma, *pair, arena);
    s1 = subst(pair->var, pair->value, s1, arena);
    s2 = subst(pair->var, pair->value, s2, arena);
  }
}

}  // namespace resolucion
