// The text the output predicates print: write/1, print/1, writeln/1, writeq/1, write_canonical/1,
// nl/0, tab/1, put_char/1 and format/1,2, each from its call and the column the output stands at.
#pragma once

#include <cstdint>

#include "prolog/format_directives.h"

namespace prolog {

enum class output_kind : std::uint8_t {
  write,
  writeln,
  nl,
  print,
  writeq,
  write_canonical,
  tab,
  put_char,
  format
};

printed output_text(output_kind kind, term literal, std::size_t column, term_arena& arena, random_source& random);

}  // namespace prolog
