// TikZ commands for the primitives, in points, y growing upwards.
#include "escena/tikz_target.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "escena/medida_texto.h"
#include "escena/tex_text.h"
#include "escena/vector_number.h"

namespace escena {

// Draws by appending TikZ commands to a body string while noting the colours they use. Nothing
// reaches the caller's string until finish, which writes the picture's opening, the macros if
// asked for, the colour definitions, the bounding box and the optional clip, and only then the
// body. Shapes arrive in canvas pixels and are scaled as they are written. With clipping on, they
// are first tested against a slightly widened area, so that a page carries little that it cannot
// show.
std::string tikz_macros() {
  std::string macros =
      "\\def\\arbolexT#1#2#3#4#5#6{\\pgftext[left,base,at={\\pgfqpoint{#1pt}{#2pt}}]{\\resizebox{#3pt}{\\height}"
      "{\\fontsize{#4pt}{#4pt}\\selectfont\\ttfamily\\color{#5}#6}}}%\n";
  macros += tex_text_macros();
  return macros;
}

namespace {

// TeX's typewriter face is smaller for its size than the screen's (capitals 0.61 em against 0.73):
// set a size larger by that much, the texts look as large as on the screen.
constexpr double face_enlargement = 0.73 / 0.61;

}  // namespace

namespace {

// Cuts the segment a-b to what lies in `r` (Liang and Barsky); false when none of it does.
bool cut_to(point& a, point& b, const rect& r) {
  // The part kept runs from t0 to t1 along a-b. From x = -100 to 100 against a left side at -20,
  // dx is 200 and t is -80 / -200 = 0.4, so the new start is at -20.
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - r.x, r.right() - a.x, a.y - r.y, r.bottom() - a.y};
  for (int k = 0; k < 4; ++k) {
    // Parallel to this side: there is no crossing to divide for, and a negative q means the whole
    // segment lies outside it.
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // Both ends are reckoned from the old a, which the next line overwrites.
  const point from = a;
  a = {from.x + t0 * dx, from.y + t0 * dy};
  b = {from.x + t1 * dx, from.y + t1 * dy};
  return true;
}

}  // namespace

tikz_target::tikz_target(std::string& out, const rect& area, double scale, bool define_macros, bool clips)
    : out_(out), area_(area), scale_(scale), define_macros_(define_macros), clips_(clips) {
  const double widen = 20.0;
  near_ = {area.x - widen, area.y - widen, area.w + 2 * widen, area.h + 2 * widen};
}

void tikz_target::number(double v) { append_number(body_, v); }

// A canvas point in the picture's points: from the area's top left corner, y upwards.
void tikz_target::coordinate(point p) {
  body_ += '(';
  number((p.x - area_.x) * scale_);
  body_ += ',';
  // With the area's top at 10 and a scale of 0.75, a point at y = 40 comes out at -22.5: the
  // picture hangs below its origin.
  number((area_.y - p.y) * scale_);
  body_ += ')';
}

void tikz_target::colour_name(rgb c) {
  static constexpr char digits[] = "0123456789abcdef";
  colours_.insert(c);
  body_ += "arbolex";
  // Six digits, highest first, which must match the %06x name that finish defines.
  for (int shift = 20; shift >= 0; shift -= 4) body_ += digits[(c >> shift) & 0xf];
}

void tikz_target::pen(double width) {
  // Starts with a comma, so an option must already stand in the brackets.
  body_ += ",line width=";
  number(width * scale_);
  body_ += "pt";
}

void tikz_target::text(double x, double baseline, std::string_view line, double points, rgb c) {
  const double width = line_width(line, points) * scale_;
  if (width <= 0) return;
  // The test is in canvas pixels, so the width is divided back by the scale; the box reaches two
  // font heights above the baseline and one below.
  if (clips_ && !rect{x, baseline - 2 * font_pixels(points), width / scale_, 3 * font_pixels(points)}.meets(near_))
    return;
  body_ += "\\arbolexT{";
  number((x - area_.x) * scale_);
  body_ += "}{";
  number((area_.y - baseline) * scale_);
  body_ += "}{";
  // \resizebox stretches the line to this measured width, whatever TeX's own glyphs would take.
  number(width);
  body_ += "}{";
  number(font_pixels(points) * face_enlargement * scale_);
  body_ += "}{";
  colour_name(c);
  body_ += "}{";
  append_tex(body_, line);
  body_ += "}%\n";
}

void tikz_target::box(double x, double y, double w, double h, double width, rgb c) {
  if (clips_) {
    // The sides beyond the page move to just off it, where the page's clip hides them.
    const rect r{x, y, w, h};
    if (!r.meets(near_)) return;
    const double left = std::max(x, near_.x), top = std::max(y, near_.y);
    w = std::min(r.right(), near_.right()) - left;
    h = std::min(r.bottom(), near_.bottom()) - top;
    x = left;
    y = top;
  }
  body_ += "\\draw[";
  colour_name(c);
  pen(width);
  body_ += ']';
  coordinate({x, y});
  body_ += " rectangle ";
  coordinate({x + w, y + h});
  body_ += ";\n";
}

void tikz_target::circle(double cx, double cy, double d, bool filled, rgb fill, double width, rgb c) {
  if (!filled && width <= 0) return;
  if (clips_ && !rect{cx - d / 2, cy - d / 2, d, d}.meets(near_)) return;
  // Fill and outline, fill alone, or outline alone; the case of neither has already returned.
  body_ += filled && width > 0 ? "\\filldraw[" : filled ? "\\fill[" : "\\draw[";
  if (filled) {
    body_ += "fill=";
    colour_name(fill);
  }
  if (width > 0) {
    body_ += filled ? ",draw=" : "draw=";
    colour_name(c);
    pen(width);
  }
  body_ += ']';
  coordinate({cx, cy});
  body_ += " circle[radius=";
  number(d / 2 * scale_);
  body_ += "pt];\n";
}

void tikz_target::line(point a, point b, double width, rgb c) {
  if (clips_ && !cut_to(a, b, near_)) return;
  body_ += "\\draw[";
  colour_name(c);
  pen(width);
  body_ += ']';
  coordinate(a);
  body_ += "--";
  coordinate(b);
  body_ += ";\n";
}

void tikz_target::triangle(point a, point b, point c, rgb fill) {
  if (clips_) {
    const double left = std::min({a.x, b.x, c.x}), top = std::min({a.y, b.y, c.y});
    const rect r{left, top, std::max({a.x, b.x, c.x}) - left, std::max({a.y, b.y, c.y}) - top};
    if (!r.meets(near_)) return;
  }
  body_ += "\\fill[";
  colour_name(fill);
  body_ += ']';
  coordinate(a);
  body_ += "--";
  coordinate(b);
  body_ += "--";
  coordinate(c);
  body_ += "--cycle;\n";
}

void tikz_target::begin_node(std::int32_t node) {
  body_ += "% node ";
  body_ += std::to_string(node);
  body_ += '\n';
  const auto at = static_cast<std::size_t>(node);
  // A node outside the table, or with 0 in it, is drawn without an overlay; an entry of 3 gives
  // "3-", from the third slide on.
  overlay_open_ = node >= 0 && at < slides_.size() && slides_[at] > 0;
  if (overlay_open_) begin_overlay(std::to_string(slides_[at]) + "-");
}

void tikz_target::end_node() {
  if (overlay_open_) end_overlay();
  overlay_open_ = false;
}

void tikz_target::begin_overlay(std::string_view slides) {
  body_ += "\\only<";
  body_ += slides;
  body_ += ">{%\n";
}

void tikz_target::end_overlay() { body_ += "}%\n"; }

void tikz_target::finish() {
  out_ += "\\begin{tikzpicture}[x=1pt,y=1pt,line cap=rect,line join=bevel]%\n";
  if (define_macros_) out_ += tikz_macros();
  for (rgb c : colours_) {
    char definition[64];
    std::snprintf(definition, sizeof definition, "\\definecolor{arbolex%06x}{HTML}{%06X}%%\n",
                  static_cast<unsigned>(c), static_cast<unsigned>(c));
    out_ += definition;
  }
  // The whole area on every slide, so that nothing moves as the tree grows.
  std::string frame;
  // coordinate writes only to body_, so the finished drawing is set aside in `frame` while body_,
  // now empty, takes the bounding box and clip that must precede it.
  std::swap(frame, body_);
  body_ += "\\useasboundingbox";
  coordinate({area_.x, area_.y});
  body_ += " rectangle ";
  coordinate({area_.x + area_.w, area_.y + area_.h});
  body_ += ";\n";
  if (clips_) {
    body_ += "\\clip";
    coordinate({area_.x, area_.y});
    body_ += " rectangle ";
    coordinate({area_.x + area_.w, area_.y + area_.h});
    body_ += ";\n";
  }
  out_ += body_;
  out_ += frame;
  out_ += "\\end{tikzpicture}%\n";
  body_.clear();
}

}  // namespace escena
