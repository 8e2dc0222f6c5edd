#include "resolucion/broken_listing.h"

#include "resolucion/hbvs.h"
#include "resolucion/naming.h"
#include "resolucion/syntax_message.h"

namespace resolucion {

std::optional<broken_listing> listing_before_error(std::string_view text) {
  prolog::term_arena arena;
  program_read read = leer_hasta_error(text, arena);
  if (!read.error) return std::nullopt;
  broken_listing listing;
  listing.clauses = sustituir_variables_hbv(read.clauses);
  // The clauses after the error were never read: a call of one of them is not a call of nothing.
  for (display_clause& clause : listing.clauses) clause.undefined_calls.clear();
  listing.error_line = read.error->line;
  const auto [begin, end] = line_around(text, read.error->offset);
  listing.error_text = std::string(text.substr(begin, end - begin));
  return listing;
}

}  // namespace resolucion
