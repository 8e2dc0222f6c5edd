// The listing of a program that does not read: its clauses up to the first syntax error, and the
// line where that error is, for the user to see how far the file was understood.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resolucion/display_tree.h"

namespace resolucion {

struct broken_listing {
  std::vector<display_clause> clauses;  // the clauses before the error, without undefined-call warnings
  int error_line = 0;                   // from 1
  std::string error_text;               // that line of the program
};

// The listing of `text` up to its first syntax error; nullopt when the whole text reads.
std::optional<broken_listing> listing_before_error(std::string_view text);

}  // namespace resolucion
