// A painter target for pictures too small to read: it sets the pixels of an image directly, with no
// antialiasing, so that a whole large tree can be drawn in the time of a frame. A text becomes a filled
// bar where its line stands, a circle a filled square; arrowheads are left out. A far-out view of a
// large tree puts many nodes on one pixel: what would set again the pixels just set is left out.
#pragma once

#include <QImage>
#include <array>
#include <vector>

#include "escena/escena.h"
#include "escena/painter_target.h"

namespace dibujo {

class trama_target : public escena::painter_target {
 public:
  // Draws on `image` (32 bits a pixel), a canvas point p landing at (p - origin) * scale; a map of a
  // very wide or tall drawing scales its two directions apart.
  trama_target(QImage& image, double origin_x, double origin_y, double scale_x, double scale_y);

  void text(double x, double baseline, std::string_view line, double points, escena::rgb colour) override;
  void box(double x, double y, double w, double h, double pen, escena::rgb colour) override;
  void circle(double cx, double cy, double d, bool filled, escena::rgb fill, double pen,
              escena::rgb colour) override;
  void line(escena::point a, escena::point b, double pen, escena::rgb colour) override;
  void triangle(escena::point, escena::point, escena::point, escena::rgb) override {}

  // Draws the graphicals of `scene` that meet `area` (canvas pixels) as escena::render does, in the
  // time of a frame however many nodes share a pixel: a node on the pixels of one just before it is
  // left out, and a one-line text's bar comes from the box measured when it was added. The nodes still
  // waiting are drawn from their sketches, none made.
  void draw(const escena::escena& scene, const escena::rect& area);

 private:
  // Pixels already set by one of the last few bars or lines: its ends and colour.
  struct recent {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    escena::rgb colour = 0;
    int from = 0;  // a waiting node's: the pixel across where its arc starts
    bool operator==(const recent&) const = default;
  };
  // The pixels a node's graphicals (first ... end - 1) stand on, with the ends of its arc, and its colour.
  recent pixels_of(const escena::escena& scene, std::int32_t first, std::int32_t end) const;
  void draw_graphical(const escena::escena& scene, const escena::graphical& g);
  // A waiting node's bars and arc, unless it has been made or they stand on the pixels of a node's just
  // drawn.
  void draw_waiting(const escena::waiting_nodes& waiting, std::int32_t i);
  template <class T, std::size_t N>
  static bool seen(std::array<T, N>& last, std::size_t& next, const T& r);

  void fill(double x, double y, double w, double h, escena::rgb colour);
  void plot(int x, int y, escena::rgb colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
      pixels_[static_cast<qsizetype>(y) * stride_ + x] = colour | 0xff000000u;
  }

  std::uint32_t* pixels_;
  qsizetype stride_;
  int width_, height_;
  double origin_x_, origin_y_, scale_x_, scale_y_;
  // A node's text, its arc label and its arc alternate: a few of each are remembered.
  std::array<recent, 4> last_bars_{};
  std::array<recent, 2> last_lines_{};
  std::size_t next_bar_ = 0, next_line_ = 0;
  // Waiting nodes drawn, by their texts' pixels and where their arcs start, in slots chosen by those:
  // a node is passed over when its slot holds its like, however long ago it was drawn.
  std::vector<recent> drawn_waiting_;
  recent last_waiting_;  // the pixels of the waiting node looked at last
};

}  // namespace dibujo
