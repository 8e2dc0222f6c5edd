// The one-argument type tests: var nonvar integer float number atom string atomic compound callable
// ground. `[]` is an atom. ground walks deep terms with a work stack, not recursion.
#pragma once

#include <optional>
#include <string_view>

#include "prolog/term.h"

namespace prolog {

bool is_ground(term t);

// The result of the type test called `name` on `t`; nullopt when `name` is not a type test.
std::optional<bool> type_test(std::string_view name, term t);

}  // namespace prolog
