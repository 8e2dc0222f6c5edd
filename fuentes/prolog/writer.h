// The term writer: quoted form (reads back as the same term, like writeq with variable_names) and plain
// form (like write). Operators with the brackets priorities need; spacing decided in one place.
// Deep terms and long lists are written with an explicit work stack, never by unbounded recursion;
// the text is bounded in length.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "prolog/elision.h"
#include "prolog/term.h"

namespace prolog {

// Gives the names of variables while a term is written; an empty name leaves the variable unnamed.
class variable_namer {
 public:
  virtual std::string_view name(term var) const = 0;

 protected:
  ~variable_namer() = default;
};

struct write_options {
  bool quoted = true;
  const variable_names* names = nullptr;  // variables not listed print as _G<serial>
  const variable_namer* namer = nullptr;  // asked instead of `names` when set
  int priority = 1200;                    // the highest operator priority allowed at the top
  bool ignore_ops = false;                // operators and {} in functional notation, as write_canonical
  bool numbervars = false;  // '$VAR'(N) as the variable name A, B, ..., Z, A1 ...; '$VAR'('Name') as Name
  // A text that would pass this many bytes keeps what it has so far and the closing brackets of what
  // is open, with an ellipsis between them: a term shared many times over stays cheap to show.
  std::size_t max_length = longest_term_text;
};

std::string write_term(term t, const write_options& options = {});
// Appends to `out`; spacing is decided as if `out` held nothing before.
void write_term(std::string& out, term t, const write_options& options = {});

// Appends the text of {L1/R1, ..., Lk/Rk} (k >= 1, the pairs joined by commas into a right-nested
// conjunction) without making that term: the same text, byte for byte.
void write_pairs(std::string& out, std::span<const term> lefts, std::span<const term> rights,
                 const write_options& options = {});

// The text of an atom as the quoted writer shows it (quotes only where needed).
std::string quoted_atom(std::string_view name);

// The shortest text that reads back as this float, always with a dot or an exponent ("1.0", "1.0e22").
std::string format_float(double value);

}  // namespace prolog
