// The painter target of the SVG file: writes SVG elements as text, so that the file keeps every text
// of the drawing as text (searchable and selectable in a viewer) and has no size limit of its own.
#pragma once

#include <string>

#include "escena/indice_espacial.h"
#include "escena/painter_target.h"

namespace escena {

class svg_target : public painter_target {
 public:
  // An SVG document whose user units are canvas pixels; `area` (canvas pixels) is what it shows, on a
  // white ground. The elements go to `out`; finish() closes the document.
  svg_target(std::string& out, const rect& area);

  void text(double x, double baseline, std::string_view line, double points, rgb colour) override;
  void box(double x, double y, double w, double h, double pen, rgb colour) override;
  void circle(double cx, double cy, double d, bool filled, rgb fill, double pen, rgb colour) override;
  void line(point a, point b, double pen, rgb colour) override;
  void triangle(point a, point b, point c, rgb colour) override;

  void finish();

 private:
  void number(double v);
  void colour(rgb c);
  // ` name="`, the value to follow.
  void open_attribute(std::string_view name);
  // ` name="value"`: a number, a colour, or a text written as it stands.
  void attribute(std::string_view name, double v);
  void attribute(std::string_view name, rgb c);
  void attribute(std::string_view name, std::string_view text);
  // The stroke of an outline: its colour and width.
  void stroke(double pen, rgb c);

  std::string& out_;
};

}  // namespace escena
