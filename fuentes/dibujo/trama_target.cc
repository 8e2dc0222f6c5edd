// Pixels set directly: bars for texts, squares for circles, lines stepped pixel by pixel.
#include "dibujo/trama_target.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "escena/medida_texto.h"
#include "escena/render.h"

namespace dibujo {

trama_target::trama_target(QImage& image, double origin_x, double origin_y, double scale_x, double scale_y)
    : pixels_(reinterpret_cast<std::uint32_t*>(image.bits())),
      stride_(image.bytesPerLine() / 4),
      width_(image.width()),
      height_(image.height()),
      origin_x_(origin_x),
      origin_y_(origin_y),
      scale_x_(scale_x),
      scale_y_(scale_y) {}

template <class T, std::size_t N>
bool trama_target::seen(std::array<T, N>& last, std::size_t& next, const T& r) {
  for (const T& l : last)
    if (l == r) return true;
  last[next] = r;
  next = (next + 1) % N;
  return false;
}

void trama_target::draw(const escena::escena& scene, const escena::rect& area) {
  // A node whose graphicals, and the parent its arc comes from, stand on the pixels of a node drawn
  // just before it adds nothing to the picture: siblings far out share their pixels. A parent comes
  // between its children and the nodes before them, so a few nodes are remembered.
  std::array<recent, 16> last_nodes{};
  std::size_t next_node = 0;
  auto repeats = [&](const escena::escena::group& node) {
    return seen(last_nodes, next_node, pixels_of(scene, node.first, node.end));
  };
  const auto& groups = scene.groups_made();
  std::size_t group = 0;
  const escena::waiting_nodes* waiting = scene.waiting();
  const std::optional<escena::rect> bounds = scene.bounds();
  if (bounds && area.x <= bounds->x && area.y <= bounds->y && area.right() >= bounds->right() &&
      area.bottom() >= bounds->bottom()) {
    // Everything is in view: a node left out is passed over whole, its graphicals' boxes unlooked at.
    for (std::int32_t id = 0; id < scene.size();) {
      if (group < groups.size() && groups[group].first == id) {
        const escena::escena::group& node = groups[group++];
        if (!repeats(node))
          for (; id < node.end; ++id) draw_graphical(scene, scene.at(id));
        id = node.end;
      } else {
        draw_graphical(scene, scene.at(id++));
      }
    }
    if (waiting)
      for (std::int32_t i = 0; i < waiting->count(); ++i) draw_waiting(*waiting, i);
    if (const escena::graphical* frame = scene.frame()) draw_graphical(scene, *frame);
    return;
  }
  const escena::graphical* items = scene.size() > 0 ? &scene.at(0) : nullptr;
  std::int32_t skip_to = -1;
  scene.visit_made(area, [&](const escena::graphical& g) {
    // The frame is no graphical of the scene's array.
    const std::int32_t id =
        items && &g >= items && &g < items + scene.size() ? static_cast<std::int32_t>(&g - items) : -1;
    if (id >= 0 && id < skip_to) return;
    while (id >= 0 && group < groups.size() && groups[group].end <= id) ++group;
    if (id >= 0 && group < groups.size() && groups[group].first == id && repeats(groups[group])) {
      skip_to = groups[group].end;
      return;
    }
    draw_graphical(scene, g);
  });
  if (waiting) scene.visit_waiting(area, [&](std::int32_t i) { draw_waiting(*waiting, i); });
}

void trama_target::draw_waiting(const escena::waiting_nodes& waiting, std::int32_t i) {
  // Siblings and cousins far out share their pixels: those of the text's centre, of its width and of
  // its arc's start tell a node a fraction of a pixel off one just drawn, before the rest is looked at.
  const escena::waiting_nodes::place at = waiting.place_of(i);
  if (at.made) return;  // drawn with the scene's graphicals
  // Cut, not rounded down: the pixels only tell nodes apart, and a million are looked at.
  const recent pixels{static_cast<int>((at.text.x + at.text.w / 2 - origin_x_) * scale_x_),
                      static_cast<int>((at.text.y - origin_y_) * scale_y_),
                      static_cast<int>(at.text.w * scale_x_ + 0.5),
                      static_cast<int>(at.text.h * scale_y_ + 0.5),
                      at.colour,
                      static_cast<int>((at.arc_x - origin_x_) * scale_x_)};
  // Most often a node falls where the one before it did: told so before its slot is looked for.
  if (pixels == last_waiting_) return;
  last_waiting_ = pixels;
  constexpr std::size_t slot_count = 1 << 14;
  if (drawn_waiting_.empty()) drawn_waiting_.resize(slot_count);
  std::size_t h = 0;
  for (int v : {pixels.x0, pixels.y0, pixels.x1, pixels.y1, static_cast<int>(pixels.colour), pixels.from})
    h = (h ^ static_cast<std::size_t>(static_cast<unsigned>(v))) * 0x100000001b3ULL;
  recent& slot = drawn_waiting_[(h ^ (h >> 29)) & (slot_count - 1)];
  if (slot == pixels) return;
  slot = pixels;
  const escena::node_sketch s = waiting.sketch(i);
  // Each line's bar where text() puts it, the label's, and the arc to the text's top.
  const double ascent = escena::line_ascent(s.points), height = escena::line_height(s.points);
  for (int k = 0; k < s.text_lines; ++k)
    fill(s.text.x, s.text.y + k * height + ascent / 2, s.text.w, ascent / 2, s.colour);
  if (s.label.w > 0) fill(s.label.x, s.label.y + ascent / 2, s.label.w, ascent / 2, s.label_colour);
  if (s.arc_from.x != s.arc_to.x || s.arc_from.y != s.arc_to.y) line(s.arc_from, s.arc_to, 1, escena::negro);
}

void trama_target::draw_graphical(const escena::escena& scene, const escena::graphical& g) {
  if (g.kind == escena::graphical_kind::text && g.text_size > 0 && g.h < 1.5 * escena::line_height(g.points)) {
    // One line: its bar stands where text() puts it, as wide as the box.
    const double ascent = escena::line_ascent(g.points);
    fill(g.x, g.y + ascent / 2, g.w, ascent / 2, g.colour);
    return;
  }
  escena::render_one(scene, *this, g);
}

trama_target::recent trama_target::pixels_of(const escena::escena& scene, std::int32_t first,
                                             std::int32_t end) const {
  double left = std::numeric_limits<double>::max(), top = left, right = -left, bottom = -left;
  auto take = [&](const escena::graphical& g) {
    left = std::min(left, g.x), right = std::max(right, g.x + g.w);
    top = std::min(top, g.y), bottom = std::max(bottom, g.y + g.h);
  };
  for (std::int32_t id = first; id < end; ++id) {
    const escena::graphical& g = scene.at(id);
    if (g.kind == escena::graphical_kind::connection) {
      take(scene.at(g.from));
      take(scene.at(g.to));
    } else if (g.kind == escena::graphical_kind::line) {
      left = std::min(left, g.x + std::min(0.0f, g.w)), right = std::max(right, g.x + std::max(0.0f, g.w));
      top = std::min(top, g.y + std::min(0.0f, g.h)), bottom = std::max(bottom, g.y + std::max(0.0f, g.h));
    } else {
      take(g);
    }
  }
  auto px = [&](double x) { return static_cast<int>(std::floor((x - origin_x_) * scale_x_)); };
  auto py = [&](double y) { return static_cast<int>(std::floor((y - origin_y_) * scale_y_)); };
  return {px(left), py(top), px(right), py(bottom), scene.at(first).colour};
}

void trama_target::fill(double x, double y, double w, double h, escena::rgb colour) {
  const double left = (x - origin_x_) * scale_x_, top = (y - origin_y_) * scale_y_;
  // At least one pixel, so that the smallest thing drawn still shows.
  int x0 = static_cast<int>(std::floor(left)), y0 = static_cast<int>(std::floor(top));
  int x1 = std::max(x0 + 1, static_cast<int>(std::ceil(left + w * scale_x_)));
  int y1 = std::max(y0 + 1, static_cast<int>(std::ceil(top + h * scale_y_)));
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, width_), y1 = std::min(y1, height_);
  if (x0 >= x1 || y0 >= y1 || seen(last_bars_, next_bar_, {x0, y0, x1, y1, colour})) return;
  for (int row = y0; row < y1; ++row)
    std::fill(pixels_ + static_cast<qsizetype>(row) * stride_ + x0,
              pixels_ + static_cast<qsizetype>(row) * stride_ + std::max(x0, x1), colour | 0xff000000u);
}

void trama_target::text(double x, double baseline, std::string_view line, double points, escena::rgb colour) {
  // The bar covers the lower half of the line, so that rows of texts stay apart.
  const double ascent = escena::line_ascent(points);
  fill(x, baseline - ascent / 2, escena::line_width(line, points), ascent / 2, colour);
}

void trama_target::box(double x, double y, double w, double h, double, escena::rgb colour) {
  line({x, y}, {x + w, y}, 1, colour);
  line({x, y + h}, {x + w, y + h}, 1, colour);
  line({x, y}, {x, y + h}, 1, colour);
  line({x + w, y}, {x + w, y + h}, 1, colour);
}

void trama_target::circle(double cx, double cy, double d, bool filled, escena::rgb fill_colour, double,
                          escena::rgb colour) {
  fill(cx - d / 2, cy - d / 2, d, d, filled ? fill_colour : colour);
}

void trama_target::line(escena::point a, escena::point b, double, escena::rgb colour) {
  const double ax = (a.x - origin_x_) * scale_x_, ay = (a.y - origin_y_) * scale_y_;
  const double bx = (b.x - origin_x_) * scale_x_, by = (b.y - origin_y_) * scale_y_;
  // Clipped to the image first: a line may cross a canvas far wider than the picture.
  double t0 = 0.0, t1 = 1.0;
  const double dx = bx - ax, dy = by - ay;
  auto clip = [&](double p, double q) {
    if (p == 0.0) return q >= 0.0;
    double r = q / p;
    if (p < 0.0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  if (!clip(-dx, ax) || !clip(dx, width_ - 1 - ax) || !clip(-dy, ay) || !clip(dy, height_ - 1 - ay)) return;
  const double x0 = ax + t0 * dx, y0 = ay + t0 * dy, x1 = ax + t1 * dx, y1 = ay + t1 * dy;
  // Lines from one parent to children that share a pixel set the same pixels.
  if (seen(last_lines_, next_line_,
           {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1), colour}))
    return;
  const int steps = static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0))));
  for (int i = 0; i <= steps; ++i) {
    const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
    plot(static_cast<int>(x0 + t * (x1 - x0)), static_cast<int>(y0 + t * (y1 - y0)), colour);
  }
}

}  // namespace dibujo
