// Drawing a scene: texts line by line, boxes, circles, lines and connections with their arrowheads.
#include "escena/render.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "escena/display_width.h"
#include "escena/medida_texto.h"

namespace escena {
namespace {

// An arrowhead with its tip at `tip`, pointing away from `tail`.
void arrowhead(painter_target& target, point tail, point tip, rgb colour) {
  double dx = tip.x - tail.x, dy = tip.y - tail.y;
  double length = std::hypot(dx, dy);
  if (length == 0.0) return;
  dx /= length;
  dy /= length;
  point base{tip.x - dx * arrow_length, tip.y - dy * arrow_length};
  double half = arrow_width / 2;
  target.triangle(tip, {base.x - dy * half, base.y + dx * half}, {base.x + dy * half, base.y - dx * half}, colour);
}

// A dashed line is drawn as its dashes: every target draws it alike, screen, printer and files.
void draw_line(painter_target& target, point a, point b, const graphical& g) {
  if (g.dashed) {
    constexpr double dash = 6.0, gap = 4.0;
    double length = std::hypot(b.x - a.x, b.y - a.y);
    double ux = length > 0 ? (b.x - a.x) / length : 0.0, uy = length > 0 ? (b.y - a.y) / length : 0.0;
    // The last dash is cut at the end of the line: a length of 25 gives 0-6, 10-16 and 20-25. A
    // zero length draws no dash.
    for (double from = 0.0; from < length; from += dash + gap) {
      double to = std::min(from + dash, length);
      target.line({a.x + ux * from, a.y + uy * from}, {a.x + ux * to, a.y + uy * to}, g.pen, g.colour);
    }
  } else {
    target.line(a, b, g.pen, g.colour);
  }
  if (g.arrows == arrowheads::second || g.arrows == arrowheads::both) arrowhead(target, a, b, g.colour);
  if (g.arrows == arrowheads::first || g.arrows == arrowheads::both) arrowhead(target, b, a, g.colour);
}

// One line whose characters stand where the measure counts them. A wide character is set apart at the
// start of its two cells, since the face that draws it (a fallback: the monospaced face has no CJK) has
// an advance of its own; the narrow runs between go down whole.
void draw_line_text(painter_target& target, double left, double baseline, std::string_view line, double points,
                    rgb colour) {
  const double cell = font_pixels(points) * font_advance;
  std::size_t run = 0, cells = 0, run_cells = 0;
  auto flush = [&](std::size_t end) {
    if (end > run)
      target.text(left + static_cast<double>(run_cells) * cell, baseline, line.substr(run, end - run), points,
                  colour);
  };
  for (std::size_t at = 0; at < line.size();) {
    const utf8_char ch = decode_utf8(line, at);
    const int width = cells_of(ch);
    if (width == 2) {
      flush(at);
      std::size_t end = at + ch.length;  // with the marks that combine with it
      for (utf8_char mark; end < line.size() && cells_of(mark = decode_utf8(line, end)) == 0;) end += mark.length;
      target.text(left + static_cast<double>(cells) * cell, baseline, line.substr(at, end - at), points, colour);
      cells += 2;
      run = at = end;
      run_cells = cells;
    } else {
      cells += static_cast<std::size_t>(width);
      at += ch.length;
    }
  }
  flush(line.size());
}

void draw_text(painter_target& target, const graphical& g) {
  std::string_view text = g.text();
  double height = line_height(g.points);
  double baseline = g.y + line_ascent(g.points);
  for (std::size_t start = 0;; baseline += height) {
    std::size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
    double left = g.x;
    if (g.align == text_align::centre) left += (g.w - line_width(line, g.points)) / 2;
    if (!line.empty()) draw_line_text(target, left, baseline, line, g.points, g.colour);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

void draw(const escena& scene, painter_target& target, const graphical& g) {
  switch (g.kind) {
    case graphical_kind::text: draw_text(target, g); break;
    case graphical_kind::box:
      if (g.pen > 0) target.box(g.x, g.y, g.w, g.h, g.pen, g.colour);
      break;
    case graphical_kind::circle:
      target.circle(g.x + g.w / 2, g.y + g.h / 2, g.w, g.filled, g.fill, g.pen, g.colour);
      break;
    case graphical_kind::line: draw_line(target, {g.x, g.y}, {g.x + g.w, g.y + g.h}, g); break;
    case graphical_kind::connection: {
      const graphical& from = scene.at(g.from);
      const graphical& to = scene.at(g.to);
      graphical style = g;
      style.arrows = arrowheads::second;
      draw_line(target, {from.x + from.w / 2, from.y + from.h}, {to.x + to.w / 2, to.y}, style);
      break;
    }
  }
}

}  // namespace

void render(const escena& scene, painter_target& target, const rect& area) {
  scene.visit(area, [&](const graphical& g) { draw(scene, target, g); });
}

void render_by_node(const escena& scene, grouped_target& target, bool with_frame) {
  const auto& groups = scene.groups();
  std::size_t next = 0;
  for (std::int32_t id = 0; id < scene.size();) {
    if (next < groups.size() && groups[next].first == id) {
      const escena::group& group = groups[next++];
      target.begin_node(group.owner);
      for (; id < group.end; ++id) draw(scene, target, scene.at(id));
      target.end_node();
      continue;
    }
    draw(scene, target, scene.at(id++));
  }
  if (const graphical* frame = scene.frame(); frame && with_frame) draw(scene, target, *frame);
}

void render_one(const escena& scene, painter_target& target, const graphical& g) { draw(scene, target, g); }

void render(const escena& scene, painter_target& target) {
  // A quarter of the largest double keeps both the width, 2 * huge, and the far edge, -huge + 2 *
  // huge, finite.
  constexpr double huge = std::numeric_limits<double>::max() / 4;
  render(scene, target, {-huge, -huge, 2 * huge, 2 * huge});
}

}  // namespace escena
