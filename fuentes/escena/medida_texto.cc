// Text measure of the monospaced face.
#include "escena/medida_texto.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "escena/display_width.h"

namespace escena {

double font_pixels(double points) { return std::round(points * pixels_per_point); }

double line_height(double points) { return font_pixels(points) * (font_ascent + font_descent); }

double line_ascent(double points) { return font_pixels(points) * font_ascent; }

double line_width(std::string_view line, double points) {
  return static_cast<double>(display_width(line)) * font_pixels(points) * font_advance;
}

text_size medir_texto(std::string_view texto, double points) {
  std::size_t widest = 0;
  int lines = 1;
  for (std::size_t start = 0;; ++lines) {
    const std::size_t end = texto.find('\n', start);
    widest =
        std::max(widest, display_width(texto.substr(start, end == std::string_view::npos ? end : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return {static_cast<double>(widest) * font_pixels(points) * font_advance, lines * line_height(points)};
}

}  // namespace escena
