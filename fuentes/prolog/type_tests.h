// The one-argument type tests: var nonvar integer float number atom string atomic compound callable
// ground. `[]` is an atom. ground is read from the term's cell (prolog::is_ground).
#pragma once

#include <optional>
#include <string_view>

#include "prolog/term.h"

namespace prolog {

// The result of the type test called `name` on `t`; nullopt when `name` is not a type test.
std::optional<bool> type_test(std::string_view name, term t);

}  // namespace prolog
