// The sorting built-ins: sort/2 (standard order, duplicates removed), msort/2 (duplicates kept),
// sort/4 (on a key argument, in one of the four orders, stable) and keysort/2 (pairs by key, stable).
#pragma once

#include "prolog/builtin_answers.h"

namespace prolog {

predicate_result sort_2(std::span<const term> args, term_arena& arena);
predicate_result msort_2(std::span<const term> args, term_arena& arena);
predicate_result sort_4(std::span<const term> args, term_arena& arena);
predicate_result keysort_2(std::span<const term> args, term_arena& arena);

}  // namespace prolog
