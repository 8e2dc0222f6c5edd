// Most general unifier with occurs check, as an explicit substitution list (variables are never
// assigned). Two forms give the same pairs in the same order: `umg`, one left-to-right pass, used by the
// builder; `umg_literal`, the disagreement-pair algorithm step by step, kept as the reference.
// Both walk terms with explicit stacks.
#pragma once

#include <optional>

#include "prolog/term.h"
#include "resolucion/substitution.h"

namespace resolucion {

// The unifier of t1 and t2, or nullopt (`no`). Where two variables meet, t1's variable is replaced by
// t2's. Pairs come in order of elimination, fully applied, and no pair binds a variable to itself.
//
// One pass is enough: a disagreement pair, once bound, leaves identical terms at its position, and the
// positions already passed (identical pairs and clashes) never yield a new pair after a substitution,
// so restarting the search from the top would find nothing before the current position. Variables met
// during the pass are read through the bindings made so far; the pairs are completed at the end.
// A clash (or an arity mismatch) makes the result `no` whatever follows, so the pass stops there.
std::optional<substitution> umg(prolog::term t1, prolog::term t2, prolog::term_arena& arena);
// The same into `out` (cleared first), for a caller that tries many heads and keeps few unifiers:
// false for `no`.
bool umg_into(prolog::term t1, prolog::term t2, prolog::term_arena& arena, substitution& out);

// The disagreement-pair algorithm exactly as written: find the first pair, check occurrence, compose,
// substitute into both terms, start again from the top.
std::optional<substitution> umg_literal(prolog::term t1, prolog::term t2, prolog::term_arena& arena);

// The first disagreement pair of a and b, searched depth first and left to right, passing over
// identical and clashing argument pairs; nullopt when there is none.
std::optional<binding> par_discordancia(prolog::term a, prolog::term b);

}  // namespace resolucion
