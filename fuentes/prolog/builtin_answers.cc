/*
 * Builds the solution rows and formal errors that built-in predicates return, and reads lists and
 * integers from their arguments. The error helpers write the culprit to text at once, so an error
 * holds no term.
 */
#include "prolog/builtin_answers.h"

#include "prolog/writer.h"

namespace prolog {

bool answers::add(std::span<const term> args, std::initializer_list<std::pair<std::size_t, term>> outputs) {
  // Tested before the row is built, so exactly 1000 solutions leave `more` false and the 1001st
  // call sets it.
  if (rows.size() == most_solutions) {
    more = true;
    return false;
  }
  std::vector<term> row(args.begin(), args.end());
  // Each `at` must be below args.size(); nothing checks it here.
  for (const auto& [at, value] : outputs) row[at] = value;
  rows.push_back(std::move(row));
  return true;
}

answers one_solution(std::span<const term> args, std::initializer_list<std::pair<std::size_t, term>> outputs) {
  answers a;
  a.add(args, outputs);
  return a;
}

prolog_error instantiation_error() { return {error_kind::instantiation, "", ""}; }
prolog_error type_error(std::string_view type, term culprit) {
  return {error_kind::type, std::string(type), write_term(culprit)};
}
prolog_error domain_error(std::string_view domain, term culprit) {
  return {error_kind::domain, std::string(domain), write_term(culprit)};
}
prolog_error representation_error(std::string_view what) {
  return {error_kind::representation, std::string(what), ""};
}
prolog_error existence_error(std::string_view what, term culprit) {
  return {error_kind::existence, std::string(what), write_term(culprit)};
}

prolog_error memory_error() { return {error_kind::resource, "memory", ""}; }

std::optional<std::vector<term>> list_items(term list, bool* partial) {
  std::vector<term> items;
  if (partial) *partial = false;
  while (is_list_cell(list)) {
    items.push_back(list->arg(0));
    list = list->arg(1);
  }
  if (is_nil(list)) return items;
  // [a, b|T] stops at the variable T and sets `partial`; [a|b] leaves it false. Both lose the
  // items collected.
  if (partial) *partial = is_var(list);
  return std::nullopt;
}

std::optional<std::int64_t> small_value(term t) {
  if (t->kind == term_kind::integer) return t->small;
  return std::nullopt;
}

}  // namespace prolog
