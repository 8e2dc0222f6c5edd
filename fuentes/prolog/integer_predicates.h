// The built-in predicates over integers and counts: between/3, succ/2, plus/3 and length/2, with
// unbounded integers. between/3 and length/2 enumerate when their output is unbound.
#pragma once

#include "prolog/builtin_answers.h"

namespace prolog {

predicate_result between_3(std::span<const term> args, term_arena& arena);
predicate_result succ_2(std::span<const term> args, term_arena& arena);
predicate_result plus_3(std::span<const term> args, term_arena& arena);
predicate_result length_2(std::span<const term> args, term_arena& arena);

}  // namespace prolog
