// The painter target of the exported files and of the print file: draws the primitives with cairo,
// so that EPS, PDF, SVG and PNG come from the same routine as the screen. No Qt.
#pragma once

#include <cairo.h>

#include <optional>

#include "escena/indice_espacial.h"
#include "escena/painter_target.h"

namespace escena {

class cairo_target : public painter_target {
 public:
  // Draws on `cr` in canvas pixels mapped by its current transform. Texts use the face of
  // medida_texto.h without hinting, so that they end where the measure says on every surface.
  // With an `area` (one page of a drawing far larger than it), lines and arrowheads are cut to what
  // lies near it: cairo's coordinates cannot reach millions of pixels away.
  explicit cairo_target(cairo_t* cr, std::optional<rect> area = std::nullopt);

  void text(double x, double baseline, std::string_view line, double points, rgb colour) override;
  void box(double x, double y, double w, double h, double pen, rgb colour) override;
  void circle(double cx, double cy, double d, bool filled, rgb fill, double pen, rgb colour) override;
  void line(point a, point b, double pen, rgb colour) override;
  void triangle(point a, point b, point c, rgb colour) override;

 private:
  void set_colour(rgb colour);
  void stroke(double pen, rgb colour);

  cairo_t* cr_;
  std::optional<rect> near_;  // the area, widened by the widest pen and arrowhead
};

}  // namespace escena
