// The comparison of two builds of one goal (--compare) as text for a terminal or as one JSON object.
#pragma once

#include <string>

#include "resolucion/comparacion.h"

namespace cli {

// Lines "first: nodes N, depth D, successes S", its answers, the same for the second build, then
// "answer sets agree: yes|no" and "first difference: node K" (or "none").
std::string comparison_text(const resolucion::tree_comparison& c);

// {"first": {...}, "second": {...}, "answers_agree": bool, "first_difference": K or null}, each tree as
// {"nodes", "depth", "successes", "answers": [texts in order]}.
std::string comparison_json(const resolucion::tree_comparison& c);

}  // namespace cli
