// The term writer: quoted form (reads back as the same term, like writeq with variable_names) and plain
// form (like write). Operators with the brackets priorities need; spacing decided in one place.
// Deep terms and long lists are written with an explicit work stack, never by unbounded recursion.
#pragma once

#include <string>

#include "prolog/term.h"

namespace prolog {

struct write_options {
  bool quoted = true;
  const variable_names* names = nullptr;  // variables not listed print as _G<serial>
  int priority = 1200;                    // the highest operator priority allowed at the top
};

std::string write_term(term t, const write_options& options = {});
void write_term(std::string& out, term t, const write_options& options = {});

// The text of an atom as the quoted writer shows it (quotes only where needed).
std::string quoted_atom(std::string_view name);

// The shortest text that reads back as this float, always with a dot or an exponent ("1.0", "1.0e22").
std::string format_float(double value);

}  // namespace prolog
