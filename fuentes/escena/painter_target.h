// What the drawing routine draws on: the screen, a printer page or an exported file. A target only
// puts down primitives where it is told; positions, text placement and arrowheads are all decided by
// the routine in render.h, so every target shows the same picture.
#pragma once

#include <string_view>

#include "escena/colores.h"

namespace escena {

struct point {
  double x = 0.0, y = 0.0;
};

class painter_target {
 public:
  virtual ~painter_target() = default;

  // One line of text (no line breaks) in the face of medida_texto.h at `points`, its left end at x and
  // its baseline at y.
  virtual void text(double x, double baseline, std::string_view line, double points, rgb colour) = 0;

  // The outline of a box of width `pen` (pen > 0).
  virtual void box(double x, double y, double w, double h, double pen, rgb colour) = 0;

  // A circle of diameter d centred at (cx, cy): filled with `fill` when `filled`, then outlined with
  // `pen` in `colour` when pen > 0.
  virtual void circle(double cx, double cy, double d, bool filled, rgb fill, double pen, rgb colour) = 0;

  // A straight line of width `pen`.
  virtual void line(point a, point b, double pen, rgb colour) = 0;

  // A filled triangle (arrowheads).
  virtual void triangle(point a, point b, point c, rgb colour) = 0;
};

}  // namespace escena
