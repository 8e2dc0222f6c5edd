/*
 * Converts between a term and its list form, checking the whole list before building anything, so
 * a failed compose adds nothing to the arena.
 */
#include "prolog/univ.h"

#include <vector>

#include "prolog/writer.h"

namespace prolog {

term univ_decompose(term t, term_arena& arena) {
  if (!is_compound(t)) return arena.list(std::span<const term>(&t, 1));
  std::vector<term> items;
  items.reserve(t->arity + 1);
  items.push_back(atom_term(name_of(t)));
  for (term a : t->args()) items.push_back(a);
  return arena.list(items);
}

result<term> univ_compose(term list, term_arena& arena) {
  if (is_var(list)) return prolog_error{error_kind::instantiation, {}, {}};
  if (is_nil(list)) return prolog_error{error_kind::domain, "non_empty_list", "[]"};
  std::vector<term> items;
  term rest = list;
  for (; is_list_cell(rest); rest = rest->arg(1)) items.push_back(rest->arg(0));
  // The walk stops at the first tail that is not a list cell: a variable for [a|T], an atom for
  // [a|b].
  if (is_var(rest)) return prolog_error{error_kind::instantiation, {}, {}};
  if (!is_nil(rest)) return prolog_error{error_kind::type, "list", write_term(list)};
  // There is a first element here: [] and anything else that is not a list cell have already
  // returned.
  term name = items.front();
  if (is_var(name)) return prolog_error{error_kind::instantiation, {}, {}};
  if (items.size() == 1) {
    // A lone element is itself the result, so [5] gives 5, while [f(x)] is a type error.
    if (is_compound(name)) return prolog_error{error_kind::type, "atomic", write_term(name)};
    return name;
  }
  if (!is_atom(name)) return prolog_error{error_kind::type, "atom", write_term(name)};
  return arena.compound(name_of(name), std::span<const term>(items).subspan(1));
}

}  // namespace prolog
