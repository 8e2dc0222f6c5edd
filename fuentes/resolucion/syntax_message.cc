#include "resolucion/syntax_message.h"

#include <algorithm>
#include <string>
#include <vector>

#include "prolog/utf8.h"

namespace resolucion {
namespace {

// A line of a generated or minified file may be megabytes long: this many characters of it are shown,
// the column kept this far from the left edge at most.
constexpr long long shown_characters = 100;
constexpr long long column_margin = 60;

// The byte offsets of the characters of text[from, to) and of its end.
std::vector<std::size_t> character_starts(std::string_view text, std::size_t from, std::size_t to) {
  std::vector<std::size_t> starts;
  for (std::size_t i = from; i < to;) {
    starts.push_back(i);
    int length = 1;
    prolog::decode_utf8(text, i, length);
    i += static_cast<std::size_t>(length);
  }
  starts.push_back(to);
  return starts;
}

}  // namespace

failure_message syntax_message(std::string_view name, std::string_view text, const prolog::syntax_error& error) {
  const std::size_t at = std::min(error.offset, text.size());
  const std::size_t begin = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;  // npos + 1 is 0
  std::size_t end = std::min(text.find('\n', at), text.size());
  if (end > begin && text[end - 1] == '\r') --end;
  const std::vector<std::size_t> starts = character_starts(text, begin, std::max(end, at));
  const auto column = static_cast<long long>(std::ranges::lower_bound(starts, at) - starts.begin());  // from 0
  const auto characters = static_cast<long long>(starts.size()) - 1;

  const long long first = std::clamp(column - column_margin, 0LL, std::max(0LL, characters - shown_characters));
  const long long last = std::min(characters, first + shown_characters);
  std::string excerpt = first > 0 ? "…" : "";
  std::string caret = first > 0 ? " " : "";
  excerpt.append(text.substr(starts[first], starts[last] - starts[first]));
  if (last < characters) excerpt += "…";
  // Tabs are copied so that the caret stands under the column whatever the tab width.
  for (long long k = first; k < column; ++k) caret += text[starts[k]] == '\t' ? '\t' : ' ';
  caret += '^';
  return {"error_lectura_fichero",
          {std::string(name), "sintaxis_" + error.id, static_cast<long long>(error.line), column + 1,
           excerpt + '\n' + caret}};
}

bool is_syntax_message(const failure_message& fallo) {
  return fallo.key == "error_lectura_fichero" && fallo.args.size() == 5 &&
         std::holds_alternative<std::string>(fallo.args[1]) && std::holds_alternative<std::string>(fallo.args[4]);
}

}  // namespace resolucion
