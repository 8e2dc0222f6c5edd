// A call of a list predicate answered in one step: its solutions found by a resolution with the
// library's clauses that the tree does not show, depth first as Prolog runs them. The search is
// bounded, so that an endless enumeration (append(X, Y, Z)) never hangs the build: it stops after
// prolog::most_solutions solutions, as the built-ins' enumerations do, or max_library_inferences resolution steps,
// and the tree shows the rest as left unexplored, the way it shows the depth limit.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "prolog/builtin_answers.h"
#include "prolog/error.h"
#include "prolog/random.h"
#include "prolog/term.h"
#include "resolucion/list_library.h"
#include "resolucion/substitution.h"

namespace resolucion {

inline constexpr std::size_t max_library_inferences = 200'000;

struct library_answers {
  std::vector<substitution> solutions;        // the bindings of the literal's variables, in order
  std::optional<prolog::prolog_error> error;  // raised after the solutions found before it
  bool cut_short = false;                     // a bound stopped the search: more may follow
};

// Solves `literal` with the library's clauses and primitives, the built-in tests, is/2, =/2 and the
// control constructs. Its terms live in `arena`.
library_answers solve_in_library(prolog::term literal, const list_library& library, prolog::term_arena& arena,
                                 prolog::random_source& random);

}  // namespace resolucion
