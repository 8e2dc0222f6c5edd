#include "prolog/type_tests.h"

namespace prolog {

std::optional<bool> type_test(std::string_view name, term t) {
  if (name == "var") return is_var(t);
  if (name == "nonvar") return !is_var(t);
  if (name == "integer") return is_integer(t);
  if (name == "float") return is_float(t);
  if (name == "number") return is_number(t);
  // `[]` is a reserved symbol of its own, not an atom (SWI-Prolog 7 and later).
  if (name == "atom") return is_atom(t) && !is_nil(t);
  if (name == "string") return is_string(t);
  if (name == "atomic") return is_atomic(t);
  if (name == "compound") return is_compound(t);
  if (name == "callable") return is_callable(t) && !is_nil(t);
  if (name == "ground") return is_ground(t);
  return std::nullopt;
}

}  // namespace prolog
