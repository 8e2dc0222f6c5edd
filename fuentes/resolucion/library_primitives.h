// The primitives the list library's clauses call and no clause defines: must_be(Type, Term), the type
// check with Prolog's errors (for integer), and '$bagof_goal'(Template, Goal, Witness, Inner), which
// takes a bagof/setof goal apart: Inner is Goal without its V^ prefixes, Witness the list of Goal's
// free variables (in neither Template nor a V), in order of first occurrence. Each answers in one step.
#pragma once

#include <cstdint>
#include <optional>

#include "prolog/error.h"
#include "prolog/term.h"
#include "resolucion/substitution.h"

namespace resolucion {

bool is_library_primitive(std::uint64_t key);

// Runs the primitive `literal` names: nullopt when it fails, else its unifier; errors as values.
prolog::result<std::optional<substitution>> run_library_primitive(prolog::term literal, prolog::term_arena& arena);

}  // namespace resolucion
