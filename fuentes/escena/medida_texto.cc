// Text measure of the monospaced face.
#include "escena/medida_texto.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace escena {
namespace {

// Continuation bytes do not count.
bool starts_code_point(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

std::size_t code_points(std::string_view texto) {
  return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), starts_code_point));
}

}  // namespace

double font_pixels(double points) { return std::round(points * pixels_per_point); }

double line_height(double points) { return font_pixels(points) * (font_ascent + font_descent); }

double line_ascent(double points) { return font_pixels(points) * font_ascent; }

double line_width(std::string_view line, double points) {
  return static_cast<double>(code_points(line)) * font_pixels(points) * font_advance;
}

text_size medir_texto(std::string_view texto, double points) {
  // One pass: the code points of each line, the most of them, and the lines.
  std::size_t widest = 0, current = 0;
  int lines = 1;
  for (const char c : texto) {
    if (c == '\n') {
      widest = std::max(widest, current);
      current = 0;
      ++lines;
    } else if (starts_code_point(c)) {
      ++current;
    }
  }
  widest = std::max(widest, current);
  return {static_cast<double>(widest) * font_pixels(points) * font_advance, lines * line_height(points)};
}

}  // namespace escena
