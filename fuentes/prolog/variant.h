// Variant test (=@=) and a variant-invariant hash: two variants hash equal. Variables are numbered
// in order of first meeting; long lists and deep terms are walked with work stacks, not recursion.
#pragma once

#include <cstdint>

#include "prolog/term.h"

namespace prolog {

bool is_variant(term a, term b);
std::uint64_t variant_hash(term t);

}  // namespace prolog
