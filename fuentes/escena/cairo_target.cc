// Primitives drawn with cairo.
#include "escena/cairo_target.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

#include "escena/medida_texto.h"

namespace escena {

namespace {

// Canvas pixels added on each side of the area, so that the ends of a cut line fall outside it.
constexpr double near_margin = 20.0;

// The part of the segment a-b inside `r` (Liang and Barsky's clipping); none when it misses `r`.
std::optional<std::pair<point, point>> clip(point a, point b, const rect& r) {
  // The segment is a + t(b - a) with t from 0 to 1, and each side of `r` narrows that range. From
  // (-10,5) to (30,5) against a box 20 by 10 at the origin, the left side gives t0 = 0.25 and the
  // right t1 = 0.75, leaving (0,5) to (20,5).
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - r.x, r.right() - a.x, a.y - r.y, r.bottom() - a.y};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this side: the segment is either wholly beyond it or not limited by it, and
    // dividing by zero is avoided.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p enters through this side and raises the start; a positive one leaves and lowers
    // the end.
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return std::nullopt;
  }
  return std::pair{point{a.x + t0 * dx, a.y + t0 * dy}, point{a.x + t1 * dx, a.y + t1 * dy}};
}

}  // namespace

cairo_target::cairo_target(cairo_t* cr, std::optional<rect> area) : cr_(cr) {
  if (area)
    near_ =
        rect{area->x - near_margin, area->y - near_margin, area->w + 2 * near_margin, area->h + 2 * near_margin};
  cairo_select_font_face(cr_, font_family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr_, options);
  cairo_font_options_destroy(options);
  // The screen's pens: square ends and bevelled corners.
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_BEVEL);
}

void cairo_target::set_colour(rgb colour) {
  cairo_set_source_rgb(cr_, ((colour >> 16) & 0xff) / 255.0, ((colour >> 8) & 0xff) / 255.0,
                       (colour & 0xff) / 255.0);
}

void cairo_target::stroke(double pen, rgb colour) {
  set_colour(colour);
  cairo_set_line_width(cr_, pen);
  cairo_stroke(cr_);
}

void cairo_target::text(double x, double baseline, std::string_view line, double points, rgb colour) {
  cairo_set_font_size(cr_, font_pixels(points));
  set_colour(colour);
  cairo_move_to(cr_, x, baseline);
  // Cairo wants a null-terminated string, which a string_view does not promise, hence the copy.
  cairo_show_text(cr_, std::string(line).c_str());
  // Showing text leaves a current point after the last glyph; it is dropped so that the next shape
  // does not start from it.
  cairo_new_path(cr_);
}

void cairo_target::box(double x, double y, double w, double h, double pen, rgb colour) {
  cairo_rectangle(cr_, x, y, w, h);
  stroke(pen, colour);
}

void cairo_target::circle(double cx, double cy, double d, bool filled, rgb fill, double pen, rgb colour) {
  // Without a new sub-path cairo_arc would join the current point to the circle with a line.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, d / 2, 0.0, 2 * std::numbers::pi);
  if (filled) {
    set_colour(fill);
    // The path is kept for the outline below.
    cairo_fill_preserve(cr_);
  }
  // With no pen the path is still pending, and would otherwise be painted with the next primitive.
  if (pen > 0) stroke(pen, colour);
  else cairo_new_path(cr_);
}

void cairo_target::line(point a, point b, double pen, rgb colour) {
  if (near_) {
    const auto part = clip(a, b, *near_);
    if (!part) return;
    std::tie(a, b) = *part;
  }
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  stroke(pen, colour);
}

void cairo_target::triangle(point a, point b, point c, rgb colour) {
  // Dropped only when all three corners are outside; otherwise drawn whole, not clipped as a line
  // is.
  if (near_ && !near_->holds(a.x, a.y) && !near_->holds(b.x, b.y) && !near_->holds(c.x, c.y)) return;
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  cairo_line_to(cr_, c.x, c.y);
  cairo_close_path(cr_);
  set_colour(colour);
  cairo_fill(cr_);
}

}  // namespace escena
