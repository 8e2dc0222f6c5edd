/*
 * Turns a Prolog list into a vector, sorts it in standard order and builds a new list in the
 * arena. The predicates share two helpers: one extracts the elements or yields the error to
 * return, the other sorts stably and drops equal neighbours on request. They differ in the key
 * compared, the direction and whether duplicates survive. Element checks run before sorting
 * because the key functions read arguments without testing.
 */
#include "prolog/sorting.h"

#include <algorithm>
#include <string>

#include "prolog/order.h"
#include "prolog/writer.h"

namespace prolog {

namespace {

// The elements of the list to sort: a partial list is an instantiation error, anything else that is
// not a list a type error.
result<std::vector<term>> elements(term list) {
  bool partial = false;
  auto items = list_items(list, &partial);
  if (items) return std::move(*items);
  if (partial) return instantiation_error();
  return type_error("list", list);
}

enum class direction { ascending, descending };

// Sorted stably on `key_of`, equal neighbours dropped when `unique`.
template <class Key>
std::vector<term> sorted(std::vector<term> items, Key key_of, direction d, bool unique) {
  // Both directions use a strict test, as std::stable_sort requires, so elements with equal keys
  // keep their input order when descending too; reversing an ascending result would flip them.
  auto before = [&](term a, term b) {
    int c = compare_standard(key_of(a), key_of(b));
    return d == direction::ascending ? c < 0 : c > 0;
  };
  std::stable_sort(items.begin(), items.end(), before);
  // Only keys are compared, and std::unique keeps the first of each run, which after a stable sort
  // is the earliest in the input: on key 1 ascending, [f(2,a), f(1,b), f(2,c)] becomes [f(1,b),
  // f(2,a)].
  if (unique)
    items.erase(std::unique(items.begin(), items.end(),
                            [&](term a, term b) { return compare_standard(key_of(a), key_of(b)) == 0; }),
                items.end());
  return items;
}

term whole(term t) { return t; }

}  // namespace

predicate_result sort_2(std::span<const term> args, term_arena& arena) {
  auto items = elements(args[0]);
  if (!items) return items.error();
  return one_solution(args,
                      {{1, arena.list(sorted(std::move(items.value()), whole, direction::ascending, true))}});
}

predicate_result msort_2(std::span<const term> args, term_arena& arena) {
  auto items = elements(args[0]);
  if (!items) return items.error();
  return one_solution(args,
                      {{1, arena.list(sorted(std::move(items.value()), whole, direction::ascending, false))}});
}

predicate_result sort_4(std::span<const term> args, term_arena& arena) {
  term key = args[0], order = args[1];
  if (is_var(key) || is_var(order)) return instantiation_error();
  if (is_atom(key)) {
    // An atom key names a field of a dict; there are no dicts here, so every element is wrong.
    auto items = elements(args[2]);
    if (!items) return items.error();
    if (items->empty()) return one_solution(args, {{3, args[2]}});
    term first = items->front();
    return is_compound(first) ? type_error("dict", first) : type_error("compound", first);
  }
  if (!is_integer(key)) return type_error("sort_key", key);
  if (integer_value(key) < 0) return domain_error("not_less_than_one", key);
  if (!is_atom(order)) return type_error("atom", order);
  auto o = name_of(order).name();
  if (o != "@<" && o != "@=<" && o != "@>" && o != "@>=") return domain_error("order", order);
  auto items = elements(args[2]);
  if (!items) return items.error();
  // A key beyond 64 bits becomes INT64_MAX, more than a 32-bit arity can reach, so a non-empty
  // list ends in an error below while an empty one still succeeds.
  auto k = small_value(key).value_or(INT64_MAX);
  for (term e : *items) {
    // Key 0 compares whole elements, so they may be of any kind, variables included.
    if (k == 0) break;
    if (is_var(e)) return instantiation_error();
    if (!is_compound(e)) return type_error("compound", e);
    if (static_cast<std::uint64_t>(k) > e->arity)
      return prolog_error{error_kind::existence, "argument", write_term(key) + ", " + write_term(e)};
  }
  auto key_of = [k](term e) { return k == 0 ? e : e->arg(static_cast<std::size_t>(k - 1)); };
  // Of the four names accepted above, only @< and @=< contain '<', and only the two-character @<
  // and @> drop duplicates.
  direction d = o.find('<') != std::string_view::npos ? direction::ascending : direction::descending;
  bool unique = o.size() == 2;
  return one_solution(args, {{3, arena.list(sorted(std::move(items.value()), key_of, d, unique))}});
}

predicate_result keysort_2(std::span<const term> args, term_arena& arena) {
  auto items = elements(args[0]);
  if (!items) return items.error();
  for (term e : *items) {
    if (is_var(e)) return instantiation_error();
    if (!is_compound(e, atoms::minus, 2)) return type_error("pair", e);
  }
  auto key_of = [](term e) { return e->arg(0); };
  return one_solution(args,
                      {{1, arena.list(sorted(std::move(items.value()), key_of, direction::ascending, false))}});
}

}  // namespace prolog
