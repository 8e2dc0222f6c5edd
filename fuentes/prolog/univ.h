// =.. both ways: a term taken apart into [Name | Args], and a term built from such a list. Lists of
// any length are walked by iteration.
#pragma once

#include "prolog/error.h"
#include "prolog/term.h"

namespace prolog {

// [Name | Args] for a compound, [T] for an atomic T. `t` must not be a variable.
term univ_decompose(term t, term_arena& arena);

// The term a list [Name | Args] stands for. Errors: a list without fixed length or a variable name
// (instantiation), a non-atomic name, a non-atom name with arguments, a compound name of arity 0.
result<term> univ_compose(term list, term_arena& arena);

}  // namespace prolog
