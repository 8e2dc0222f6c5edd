// Text measure of the monospaced face.
#include "escena/medida_texto.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "escena/display_width.h"

namespace escena {

// For example, 10 points are 13.33 pixels and become 13; heights and widths are computed from the
// rounded size, not from the points.
double font_pixels(double points) { return std::round(points * pixels_per_point); }

double line_height(double points) { return font_pixels(points) * (font_ascent + font_descent); }

double line_ascent(double points) { return font_pixels(points) * font_ascent; }

face_size::face_size(double points) : pixels(font_pixels(points)), line(line_height(points)) {}

double line_width(std::string_view line, double points) { return face_size(points).width(display_width(line)); }

text_cells medir_celdas(std::string_view texto) {
  text_cells size;
  for (std::size_t start = 0;; ++size.lines) {
    const std::size_t end = texto.find('\n', start);
    size.widest = std::max(size.widest,
                           display_width(texto.substr(start, end == std::string_view::npos ? end : end - start)));
    if (end == std::string_view::npos) return size;
    start = end + 1;
  }
}

text_size medir_texto(std::string_view texto, double points) {
  const text_cells size = medir_celdas(texto);
  const face_size face(points);
  return {face.width(size.widest), face.height(size.lines)};
}

}  // namespace escena
