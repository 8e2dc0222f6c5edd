// The painter target of the LaTeX files: writes the primitives as TikZ commands at the positions the
// drawing routine gives, so that TeX places nothing itself and the picture is the program's own. Each
// text is stretched to the width the text measure gives it, whatever the face TeX sets it in; each
// node's graphicals can be made a beamer overlay.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "escena/indice_espacial.h"
#include "escena/render.h"

namespace escena {

// The macros the commands use: a text at its baseline's left end, stretched (never raised) to its
// measured width, and those of the escaped texts. Defined inside the picture they stay local to it,
// but a beamer frame, which reads its body as an argument, needs them defined before.
std::string tikz_macros();

class tikz_target : public grouped_target {
 public:
  // A tikzpicture showing `area` (canvas pixels), a canvas pixel taking `scale` points. Commands go
  // to `out` when finish() is called, after tikz_macros when `define_macros`. The picture needs the
  // tikz and graphicx packages, no library. A picture that `clips` is one page of a larger drawing:
  // what lies beyond the area is cut off, and lines and boxes are cut short near it, since TeX's
  // coordinates end at 16383 points.
  tikz_target(std::string& out, const rect& area, double scale, bool define_macros = true, bool clips = false);

  void text(double x, double baseline, std::string_view line, double points, rgb colour) override;
  void box(double x, double y, double w, double h, double pen, rgb colour) override;
  void circle(double cx, double cy, double d, bool filled, rgb fill, double pen, rgb colour) override;
  void line(point a, point b, double pen, rgb colour) override;
  void triangle(point a, point b, point c, rgb colour) override;

  // With slides set, node n's graphicals are shown from slide slides[n] on (0: always).
  void begin_node(std::int32_t node) override;
  void end_node() override;
  void set_slides(std::vector<int> slides) { slides_ = std::move(slides); }

  // What follows, up to end_overlay, is shown on the beamer slides `slides` ("3", "2-") only.
  void begin_overlay(std::string_view slides);
  void end_overlay();

  // Writes the picture: the colours it uses, then its commands.
  void finish();

 private:
  void coordinate(point p);
  void number(double v);
  void colour_name(rgb c);
  void pen(double width);

  std::string& out_;
  std::string body_;
  rect area_;
  rect near_;  // with clips, the area widened by the widest pen and arrowhead; what is drawn of a page
  double scale_;
  std::set<rgb> colours_;  // the colours used, defined ahead of the commands
  std::vector<int> slides_;
  bool define_macros_;
  bool clips_;
  bool overlay_open_ = false;  // the node being drawn is an overlay
};

}  // namespace escena
