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

double cells_width(std::size_t cells, double points) {
  return static_cast<double>(cells) * font_pixels(points) * font_advance;
}

double lines_height(std::size_t lines, double points) { return static_cast<double>(lines) * line_height(points); }

double line_width(std::string_view line, double points) { return cells_width(display_width(line), points); }

text_cells medir_celdas(std::string_view texto) {
  text_cells size;
  for (std::size_t start = 0;; ++size.lines) {
    const std::size_t end = texto.find('\n', start);
    size.widest = std::max(
        size.widest, display_width(texto.substr(start, end == std::string_view::npos ? end : end - start)));
    if (end == std::string_view::npos) return size;
    start = end + 1;
  }
}

text_size medir_texto(std::string_view texto, double points) {
  const text_cells size = medir_celdas(texto);
  return {cells_width(size.widest, points), lines_height(size.lines, points)};
}

}  // namespace escena
