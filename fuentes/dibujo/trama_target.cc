// Pixels set directly: bars for texts, squares for circles, lines stepped pixel by pixel.
#include "dibujo/trama_target.h"

#include <algorithm>
#include <cmath>

#include "escena/medida_texto.h"

namespace dibujo {

trama_target::trama_target(QImage& image, double origin_x, double origin_y, double scale_x, double scale_y)
    : pixels_(reinterpret_cast<std::uint32_t*>(image.bits())), stride_(image.bytesPerLine() / 4),
      width_(image.width()), height_(image.height()), origin_x_(origin_x), origin_y_(origin_y), scale_x_(scale_x),
      scale_y_(scale_y) {}

void trama_target::fill(double x, double y, double w, double h, escena::rgb colour) {
  const double left = (x - origin_x_) * scale_x_, top = (y - origin_y_) * scale_y_;
  // At least one pixel, so that the smallest thing drawn still shows.
  int x0 = static_cast<int>(std::floor(left)), y0 = static_cast<int>(std::floor(top));
  int x1 = std::max(x0 + 1, static_cast<int>(std::ceil(left + w * scale_x_)));
  int y1 = std::max(y0 + 1, static_cast<int>(std::ceil(top + h * scale_y_)));
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, width_), y1 = std::min(y1, height_);
  for (int row = y0; row < y1; ++row)
    std::fill(pixels_ + static_cast<qsizetype>(row) * stride_ + x0, pixels_ + static_cast<qsizetype>(row) * stride_ + std::max(x0, x1),
              colour | 0xff000000u);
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

void trama_target::circle(double cx, double cy, double d, bool filled, escena::rgb fill_colour, double, escena::rgb colour) {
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
  const int steps = static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0))));
  for (int i = 0; i <= steps; ++i) {
    const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
    plot(static_cast<int>(x0 + t * (x1 - x0)), static_cast<int>(y0 + t * (y1 - y0)), colour);
  }
}

}  // namespace dibujo
