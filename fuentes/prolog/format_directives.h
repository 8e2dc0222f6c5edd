// The text format/2 writes: its directives (~w ~p ~q ~a ~d ~D ~s ~e ~f ~g ~n ~c ~r ~R ~i ~* ~` ~~)
// and column stops (~t fill points, ~N| and ~N+), with the errors SWI-Prolog's format/2 raises.
#pragma once

#include <optional>
#include <string>

#include "prolog/error.h"
#include "prolog/random.h"
#include "prolog/term.h"

namespace prolog {

// What an output predicate printed, and the error that stopped it (the text before it is printed).
struct printed {
  std::string text;
  std::optional<prolog_error> error;
};

// The most characters one directive may repeat or pad with (~Nc, ~Nn, a column stop, tab/1): beyond it
// the call is a resource error rather than a text no panel could show.
inline constexpr std::int64_t longest_repeat = std::int64_t{1} << 20;

// format(Format, Args) started at `column` of the current output line. `args` that is not a list
// is the one argument.
printed format_text(term format, term args, std::size_t column, term_arena& arena, random_source& random);

// The column after `text` of a line that stood at `column` before it.
std::size_t column_after(std::string_view text, std::size_t column);

}  // namespace prolog
