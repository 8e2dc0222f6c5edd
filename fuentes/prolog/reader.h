// The term reader: standard Prolog syntax (ISO) with SWI-Prolog's default operator table, read term by
// term from text. Each term comes with its named variables in order of first appearance.
// Nesting depth is unbounded in the input, so parsing never recurses on it: explicit work stacks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "prolog/term.h"

namespace prolog {

struct syntax_error {
  std::string id;          // short identifier, such as "operator_expected"
  int line = 0;            // 1-based line where it was found
  std::size_t offset = 0;  // byte offset in the text where it was found, on that line
};

enum class read_status { term, end_of_file, error };

struct read_outcome {
  read_status status = read_status::end_of_file;
  term value = nullptr;
  variable_names names;  // named variables, first appearance order; `_` is never listed
  syntax_error error;
  // A term's bytes in the text: from its first token up to and including its full stop.
  std::size_t start = 0, end = 0;
};

class term_reader {
 public:
  // `utf8_text` must outlive the reader. Terms are made in `arena`.
  term_reader(std::string_view utf8_text, term_arena& arena);
  ~term_reader();

  // The next clause term (ended by a full stop), end of file, or a syntax error. After an error
  // the reader skips past the next full stop, so reading may go on.
  read_outcome next();

 private:
  struct impl;
  std::unique_ptr<impl> impl_;
};

// Reads exactly one term from `text` (a final full stop is optional).
read_outcome read_single_term(std::string_view utf8_text, term_arena& arena);

}  // namespace prolog
