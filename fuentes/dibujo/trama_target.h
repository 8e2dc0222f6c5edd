// A painter target for pictures too small to read: it sets the pixels of an image directly, with no
// antialiasing, so that a whole large tree can be drawn in the time of a frame. A text becomes a filled
// bar where its line stands, a circle a filled square; arrowheads are left out.
#pragma once

#include <QImage>

#include "escena/painter_target.h"

namespace dibujo {

class trama_target : public escena::painter_target {
 public:
  // Draws on `image` (32 bits a pixel), a canvas point p landing at (p - origin) * scale; a map of a
  // very wide or tall drawing scales its two directions apart.
  trama_target(QImage& image, double origin_x, double origin_y, double scale_x, double scale_y);

  void text(double x, double baseline, std::string_view line, double points, escena::rgb colour) override;
  void box(double x, double y, double w, double h, double pen, escena::rgb colour) override;
  void circle(double cx, double cy, double d, bool filled, escena::rgb fill, double pen, escena::rgb colour) override;
  void line(escena::point a, escena::point b, double pen, escena::rgb colour) override;
  void triangle(escena::point, escena::point, escena::point, escena::rgb) override {}

 private:
  void fill(double x, double y, double w, double h, escena::rgb colour);
  void plot(int x, int y, escena::rgb colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[static_cast<qsizetype>(y) * stride_ + x] = colour | 0xff000000u;
  }

  std::uint32_t* pixels_;
  qsizetype stride_;
  int width_, height_;
  double origin_x_, origin_y_, scale_x_, scale_y_;
};

}  // namespace dibujo
