// The far-out picture set pixel by pixel: on a sparse drawing it is the picture the drawing routine
// makes on the same target; on a dense one, nodes sharing pixels with the one before them are left
// out without leaving a mark of the tree out of the picture.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "dibujo/trama_target.h"
#include "escena/escena.h"
#include "escena/render.h"

namespace dibujo {
namespace {

escena::graphical text_at(double x, double y, std::string_view t, escena::rgb colour = 0x000000) {
  escena::graphical g;
  g.kind = escena::graphical_kind::text;
  g.x = x;
  g.y = y;
  g.set_text(t);
  g.colour = colour;
  return g;
}

// A root and its children, each child one group (its text, its arc label, its arc from the root), as
// the tree's scene draws them.
void add_tree(escena::escena& scene, const std::vector<double>& children_x, bool dashed_arcs = false) {
  const std::int32_t root = scene.add(text_at(500, 20, "p(X)\nq(X)", 0x0000ff));
  for (double x : children_x) {
    scene.begin_group();
    const std::int32_t child = scene.add(text_at(x, 200, "q(a)"));
    scene.add(text_at(x / 2 + 250, 110, "{X/a}", 0x008000));
    escena::graphical arc;
    arc.kind = escena::graphical_kind::connection;
    arc.from = root;
    arc.to = child;
    arc.dashed = dashed_arcs;
    scene.add(arc);
    scene.end_group();
  }
  escena::graphical centred = text_at(100, 300, "centred", 0xff0000);
  centred.align = escena::text_align::centre;
  scene.add(centred);
}

QImage picture(const escena::escena& scene, double scale, bool summary) {
  QImage image(400, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  trama_target target(image, 0, 0, scale, scale);
  const escena::rect area{0, 0, 400 / scale, 120 / scale};
  if (summary) target.draw(scene, area);
  else escena::render(scene, target, area);
  return image;
}

bool inked_near(const QImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) != qRgb(255, 255, 255)) return true;
  return false;
}

TEST(TramaTarget, SparseDrawingIsTheDrawingRoutinesPicture) {
  for (bool dashed : {false, true}) {
    escena::escena scene;
    add_tree(scene, {0, 150, 300, 700, 900}, dashed);
    EXPECT_EQ(picture(scene, 0.4, true), picture(scene, 0.4, false)) << dashed;
  }
}

TEST(TramaTarget, DenseDrawingKeepsEveryMarkOfTheTree) {
  // Two thousand children on a few pixels at the scale of the picture, and three apart from them.
  std::vector<double> xs;
  for (int i = 0; i < 2000; ++i) xs.push_back(200 + i * 0.01);
  for (double x : {40.0, 600.0, 1500.0}) xs.push_back(x);
  escena::escena scene;
  add_tree(scene, xs);
  const QImage full = picture(scene, 0.25, false), summary = picture(scene, 0.25, true);
  int inked = 0;
  for (int y = 0; y < full.height(); ++y)
    for (int x = 0; x < full.width(); ++x)
      if (full.pixel(x, y) != qRgb(255, 255, 255)) {
        ++inked;
        EXPECT_TRUE(inked_near(summary, x, y)) << x << "," << y;
      }
  EXPECT_GT(inked, 0);
}

}  // namespace
}  // namespace dibujo
