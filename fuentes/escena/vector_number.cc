// Short decimal numbers.
#include "escena/vector_number.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace escena {

void append_number(std::string& out, double v) {
  char buffer[32];
  const double rounded = std::round(v * 100) / 100;
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  while (text.ends_with('0')) text.remove_suffix(1);
  // The point stops the loop above, so 100.00 becomes 100. and then 100, keeping its whole zeros.
  if (text.ends_with('.')) text.remove_suffix(1);
  // -0.001 rounds to -0.00, which is cut to -0 and written as 0.
  out += text == "-0" ? "0" : text;
}

}  // namespace escena
