// Primitives drawn with cairo.
#include "escena/cairo_target.h"

#include <numbers>
#include <string>

#include "escena/medida_texto.h"

namespace dibujo {

cairo_target::cairo_target(cairo_t* cr) : cr_(cr) {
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
  cairo_show_text(cr_, std::string(line).c_str());
  cairo_new_path(cr_);
}

void cairo_target::box(double x, double y, double w, double h, double pen, rgb colour) {
  cairo_rectangle(cr_, x, y, w, h);
  stroke(pen, colour);
}

void cairo_target::circle(double cx, double cy, double d, bool filled, rgb fill, double pen,
                          rgb colour) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, d / 2, 0.0, 2 * std::numbers::pi);
  if (filled) {
    set_colour(fill);
    cairo_fill_preserve(cr_);
  }
  if (pen > 0)
    stroke(pen, colour);
  else
    cairo_new_path(cr_);
}

void cairo_target::line(point a, point b, double pen, rgb colour) {
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  stroke(pen, colour);
}

void cairo_target::triangle(point a, point b, point c, rgb colour) {
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  cairo_line_to(cr_, c.x, c.y);
  cairo_close_path(cr_);
  set_colour(colour);
  cairo_fill(cr_);
}

}  // namespace dibujo
