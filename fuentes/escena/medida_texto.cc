// Text measure of the monospaced face.
#include "escena/medida_texto.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dibujo {
namespace {


std::size_t code_points(std::string_view texto) {
  return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // continuation bytes do not count
  }));
}

}  // namespace

double font_pixels(double points) { return std::round(points * pixels_per_point); }

double line_height(double points) { return font_pixels(points) * (font_ascent + font_descent); }

double line_ascent(double points) { return font_pixels(points) * font_ascent; }

double line_width(std::string_view line, double points) {
  return static_cast<double>(code_points(line)) * font_pixels(points) * font_advance;
}

text_size medir_texto(std::string_view texto, double points) {
  text_size size;
  int lines = 0;
  for (std::size_t start = 0;;) {
    std::size_t end = texto.find('\n', start);
    std::string_view line = texto.substr(start, end == std::string_view::npos ? end : end - start);
    size.w = std::max(size.w, line_width(line, points));
    ++lines;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  size.h = lines * line_height(points);
  return size;
}

}  // namespace dibujo
