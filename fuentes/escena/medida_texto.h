// The one measure of texts on the canvas, shared by the layout of the listing and the nodes, the screen,
// the printer and the exported files, so that they never disagree about where a text ends.
//
// Canvas units are pixels of 1/96 inch; a font size in points is pixels_per_point times as many pixels,
// rounded to a whole pixel.
// Texts are set in one monospaced face, so a line's width is its cells (display_width.h: two for a wide
// East Asian character, none for a combining mark) times the face's advance, and every target that draws
// with that face puts the characters where this measure says.
#pragma once

#include <cstddef>
#include <string_view>

namespace escena {

inline constexpr double pixels_per_point = 96.0 / 72.0;

// The face that stands for the toolkit family `screen` in style `roman`.
inline constexpr const char* font_family = "DejaVu Sans Mono";

// Metrics of that face, as fractions of its em (the font size in pixels).
inline constexpr double font_advance = 1233.0 / 2048.0;
inline constexpr double font_ascent = 1901.0 / 2048.0;
inline constexpr double font_descent = 483.0 / 2048.0;

// The face's size in pixels at `points`: a whole number of pixels, which is what the screen's font
// machinery draws with whatever fraction it is asked for, so every target is given this same size.
double font_pixels(double points);

struct text_size {
  double w = 0.0;
  double h = 0.0;
};

// Height of one line of text at `points`.
double line_height(double points);

// Distance from the top of a line to its baseline at `points`.
double line_ascent(double points);

// Width of one line (no line breaks) at `points`: its cells times the advance.
double line_width(std::string_view line, double points);

// The face at one size, for measuring many texts at it: the two measures every size is made of, so
// that a size kept as whole numbers of cells and lines comes back exactly.
struct face_size {
  explicit face_size(double points);
  double width(std::size_t cells) const { return static_cast<double>(cells) * pixels * font_advance; }
  double height(std::size_t lines) const { return static_cast<double>(lines) * line; }

  double pixels;  // font_pixels
  double line;    // line_height
};

// A text of one or more lines separated by "\n", in cells and lines.
struct text_cells {
  std::size_t widest = 0;
  std::size_t lines = 1;
};
text_cells medir_celdas(std::string_view texto);

// Size of a text of one or more lines: the widest line by the number of lines.
text_size medir_texto(std::string_view texto, double points);

}  // namespace escena
