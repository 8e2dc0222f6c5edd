// Arithmetic evaluation for is/2 and the arithmetic comparisons, with SWI-Prolog's default semantics:
// unbounded integers, floats, exact mixed comparison. Errors come back as values.
// Expressions nest without bound, so evaluation uses an explicit work stack.
#pragma once

#include "prolog/error.h"
#include "prolog/random.h"
#include "prolog/term.h"

namespace prolog {

// The value of `expression` as a number term made in `arena`.
result<term> evaluate(term expression, term_arena& arena, random_source& random);

enum class arith_comparison { less, greater, less_equal, greater_equal, equal, not_equal };

// Both sides evaluated, compared by exact value.
result<bool> compare_arithmetic(arith_comparison op, term left, term right, term_arena& arena,
                                random_source& random);

}  // namespace prolog
