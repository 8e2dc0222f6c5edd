// The painter target of the SVG file: writes SVG elements as text, so that the file keeps every text
// of the drawing as text (searchable and selectable in a viewer) and has no size limit of its own.
// Each node's graphicals make one group that says which node it is, so that a page can address them.
#pragma once

#include <string>

#include "escena/indice_espacial.h"
#include "escena/informacion_arbol.h"
#include "escena/recorrido.h"
#include "escena/render.h"

namespace escena {

class svg_target : public grouped_target {
 public:
  // An SVG document whose user units are canvas pixels; `area` (canvas pixels) is what it shows, on a
  // white ground. The elements go to `out`; finish() closes the document. A node's group tells its
  // kind, parent and text as `nodes`, the store the scene was drawn from, has them.
  svg_target(std::string& out, const rect& area, const recorrido<informacion_arbol>* nodes = nullptr);

  void text(double x, double baseline, std::string_view line, double points, rgb colour) override;
  void box(double x, double y, double w, double h, double pen, rgb colour) override;
  void circle(double cx, double cy, double d, bool filled, rgb fill, double pen, rgb colour) override;
  void line(point a, point b, double pen, rgb colour) override;
  void triangle(point a, point b, point c, rgb colour) override;

  void begin_node(std::int32_t node) override;
  void end_node() override;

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
  const recorrido<informacion_arbol>* nodes_;
};

}  // namespace escena
