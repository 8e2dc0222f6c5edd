/*
 * Inspects, builds, copies and compares terms for the built-in predicates. Terms are immutable, so
 * a predicate makes new ones in the arena and answers with pairs of a zero-based argument position
 * and the term for it. Two walks do the shared work: one collects variables in order, the other
 * copies a term through a variable map. An empty map gives a fresh copy, and a map filled
 * beforehand substitutes chosen terms.
 */
#include "prolog/term_structure.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "prolog/order.h"

namespace prolog {

std::vector<term> variables_of(term t) {
  std::vector<term> vars;
  std::unordered_set<term> seen;
  std::vector<term> stack{t};
  while (!stack.empty()) {
    term x = stack.back();
    stack.pop_back();
    if (is_var(x)) {
      if (seen.insert(x).second) vars.push_back(x);
    } else if (is_compound(x)) {
      auto a = x->args();
      // Pushed right to left so that the leftmost argument is popped first. For f(X,g(Y,X)) the
      // walk meets X, Y, X and returns [X,Y].
      for (auto it = a.rbegin(); it != a.rend(); ++it) stack.push_back(*it);
    }
  }
  return vars;
}

namespace {

// `fresh` is both input and memo: a variable already in it is replaced by its entry, and any other
// gets a new variable that later occurrences reuse. Atomic terms are shared, not copied.
term copy_with(term t, std::unordered_map<term, term>& fresh, term_arena& arena) {
  if (is_var(t)) {
    auto [it, added] = fresh.try_emplace(t, nullptr);
    if (added) it->second = arena.variable();
    return it->second;
  }
  if (!is_compound(t)) return t;
  // A list is copied cell by cell in a loop, so that long lists do not recurse.
  if (is_list_cell(t)) {
    std::vector<term> items;
    // The loop leaves `t` on whatever ends the list, which the next line copies through the same
    // map: [X,Y|X] becomes [A,B|A].
    for (; is_list_cell(t); t = t->arg(1)) items.push_back(copy_with(t->arg(0), fresh, arena));
    return arena.list(items, copy_with(t, fresh, arena));
  }
  std::vector<term> args;
  for (term a : t->args()) args.push_back(copy_with(a, fresh, arena));
  return arena.compound(t->functor(), args);
}

}  // namespace

term fresh_copy(term t, term_arena& arena) {
  // A new map for each call, so two copies of one term share no variables.
  std::unordered_map<term, term> fresh;
  return copy_with(t, fresh, arena);
}

predicate_result functor_3(std::span<const term> args, term_arena& arena) {
  term t = args[0], name = args[1], arity = args[2];
  if (!is_var(t)) {
    if (is_compound(t))
      return one_solution(args, {{1, atom_term(t->functor())}, {2, arena.integer(std::int64_t{t->arity})}});
    return one_solution(args, {{1, t}, {2, arena.integer(0)}});
  }
  if (is_var(name) || is_var(arity)) return instantiation_error();
  if (!is_integer(arity)) return type_error("integer", arity);
  // The sign is tested on the full value before narrowing, so a huge negative arity is a domain
  // error and only a huge positive one reaches the representation error.
  if (integer_value(arity) < 0) return domain_error("not_less_than_zero", arity);
  if (is_compound(name)) return type_error("atomic", name);
  auto n = small_value(arity);
  if (!n) return representation_error("size_t");
  // Far more arguments than any memory holds.
  if (*n > (1 << 24)) return memory_error();
  // Must come before the atom test: with arity 0 the name may be any atomic term, so
  // functor(T,5,0) gives T = 5, while functor(T,5,2) is a type error.
  if (*n == 0) return one_solution(args, {{0, name}});
  if (!is_atom(name)) return type_error("atom", name);
  std::vector<term> fresh(static_cast<std::size_t>(*n));
  for (term& v : fresh) v = arena.variable();
  return one_solution(args, {{0, arena.compound(name_of(name), fresh)}});
}

predicate_result arg_3(std::span<const term> args, term_arena& arena) {
  term n = args[0], t = args[1];
  if (is_var(t)) return instantiation_error();
  if (!is_compound(t)) return type_error("compound", t);
  if (is_var(n)) {
    answers out;
    for (std::uint32_t i = 0; i < t->arity; ++i)
      if (!out.add(args, {{0, arena.integer(std::int64_t{i} + 1)}, {2, t->arg(i)}})) break;
    return out;
  }
  if (!is_integer(n)) return type_error("integer", n);
  if (integer_value(n) < 0) return domain_error("not_less_than_zero", n);
  auto i = small_value(n);
  // Positions count from 1. For f(a,b), index 2 reads arg(1), while 0, 3 and an index beyond 64
  // bits have no solution; `!i` is tested first because the later tests dereference it.
  if (!i || *i < 1 || *i > t->arity) return no_solution();
  return one_solution(args, {{2, t->arg(static_cast<std::size_t>(*i - 1))}});
}

predicate_result copy_term_2(std::span<const term> args, term_arena& arena) {
  return one_solution(args, {{1, fresh_copy(args[0], arena)}});
}

predicate_result term_variables_2(std::span<const term> args, term_arena& arena) {
  return one_solution(args, {{1, arena.list(variables_of(args[0]))}});
}

predicate_result compare_3(std::span<const term> args, term_arena&) {
  term order = args[0];
  // A bound order is validated before comparing, so an atom such as foo raises an error instead of
  // merely failing to match.
  if (!is_var(order)) {
    if (!is_atom(order)) return type_error("atom", order);
    auto n = name_of(order).name();
    if (n != "<" && n != "=" && n != ">") return domain_error("order", order);
  }
  int c = compare_standard(args[1], args[2]);
  const char* sign = c < 0 ? "<" : c > 0 ? ">" : "=";
  return one_solution(args, {{0, atom_term(atom::intern(sign))}});
}

predicate_result is_list_1(std::span<const term> args, term_arena&) {
  // A partial list fails here like any other non-list, whereas the sorting predicates report it as
  // an instantiation error.
  return list_items(args[0]) ? one_solution(args) : no_solution();
}

predicate_result numbervars_3(std::span<const term> args, term_arena& arena) {
  term start = args[1];
  if (is_var(start)) return instantiation_error();
  if (!is_integer(start)) return type_error("integer", start);
  mpz_class n = integer_value(start);
  // The variables bound to '$VAR'(N) in order: the term's value is its copy with them in place.
  std::unordered_map<term, term> named;
  // The post-increment hands out the old value and leaves `n` one past the last number used:
  // f(X,Y) from 23 gives '$VAR'(23) and '$VAR'(24), with 25 as the end. Without variables the end
  // equals the start.
  for (term v : variables_of(args[0])) named[v] = arena.compound(atom::intern("$VAR"), {arena.integer(n++)});
  // `named` already holds every variable of the term, so this copy creates no fresh ones.
  return one_solution(args, {{0, copy_with(args[0], named, arena)}, {2, arena.integer(n)}});
}

}  // namespace prolog
