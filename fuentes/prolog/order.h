// Identity and the standard order of terms as SWI-Prolog 9 orders them: Var < Number < String < Atom <
// Compound; numbers by value with a float before an equal integer; variables by creation.
// Work stacks, not recursion, so deep terms and long lists are safe.
#pragma once

#include "prolog/term.h"

namespace prolog {

// <0, 0 or >0.
int compare_standard(term a, term b);
bool identical(term a, term b);

// The tops of two terms are identical: same kind and value, or the same name and arity (arguments
// not looked at). Two distinct variables differ.
bool same_top(term a, term b);

}  // namespace prolog
