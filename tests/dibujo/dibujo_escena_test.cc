// The scene and its index, the text measure against the face the screen draws with, colour names,
// and the rendering routine on an image.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <random>

#include "dibujo/qpainter_target.h"
#include "escena/colores.h"
#include "escena/escena.h"
#include "escena/medida_texto.h"
#include "escena/render.h"

namespace dibujo {
namespace {

TEST(Escena, QueriesFindExactlyTheGraphicalsMeetingTheArea) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(-5000, 2'000'000), y(-300, 3000), small(0, 300);
  std::uniform_int_distribution<int> kind(0, 9);
  escena scene;
  std::vector<rect> boxes;
  for (int i = 0; i < 20000; ++i) {
    graphical g;
    g.x = x(random);
    g.y = y(random);
    // Mostly small boxes, some very wide ones (arcs near the root of a wide tree).
    g.w = kind(random) == 0 ? small(random) * 3000 : small(random);
    g.h = small(random) / 3;
    boxes.push_back({g.x, g.y, g.w, g.h});
    scene.add(g);
    if (i == 1000) scene.visit({0, 0, 1, 1}, [](const graphical&) {});  // a query between additions
  }
  for (int q = 0; q < 200; ++q) {
    rect area{x(random), y(random), small(random) * 5, small(random) * 2};
    std::vector<std::int32_t> expected, got;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      if (boxes[i].meets(area)) expected.push_back(static_cast<std::int32_t>(i));
    scene.visit(area, [&](const graphical& g) { got.push_back(static_cast<std::int32_t>(&g - &scene.at(0))); });
    EXPECT_EQ(got, expected) << "query " << q;
  }
}

TEST(MedidaTexto, MatchesTheFaceTheScreenDrawsWith) {
  for (double points : {6.0, 10.0, 11.0, 24.0}) {
    QFontMetricsF metrics(canvas_font(points));
    QString line = QStringLiteral("12) p(X, [a|_B]), éxito");
    EXPECT_NEAR(metrics.horizontalAdvance(line), line_width(line.toStdString(), points), 0.5) << points;
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), line_height(points), 0.5) << points;
  }
  text_size two = medir_texto("ab\nabcd", 10);
  EXPECT_DOUBLE_EQ(two.w, line_width("abcd", 10));
  EXPECT_DOUBLE_EQ(two.h, 2 * line_height(10));
}

TEST(Colores, X11NamesWhateverTheirCaseOrBlanks) {
  EXPECT_EQ(color("darkGoldenrod"), 0xb8860bu);
  EXPECT_EQ(color("dark goldenrod"), 0xb8860bu);
  EXPECT_EQ(color("ForestGreen"), 0x228b22u);
  EXPECT_EQ(color("gray"), 0xbebebeu) << "X11's gray, not the web's";
  EXPECT_EQ(color("green"), 0x00ff00u);
  EXPECT_EQ(color("#102030"), 0x102030u);
  EXPECT_FALSE(buscar_color("no such colour").has_value());
  EXPECT_EQ(color("no such colour"), negro);
}

TEST(Render, DrawsTextsLinesAndDiscsWhereTheSceneSays) {
  escena scene;
  std::string texto = "WWWW";
  graphical t;
  t.kind = graphical_kind::text;
  t.set_text(texto);
  t.points = 20;
  t.x = 10;
  t.y = 10;
  t.colour = 0x0000ff;
  std::int32_t id = scene.add(t);
  graphical disc;
  disc.kind = graphical_kind::circle;
  disc.x = 100;
  disc.y = 100;
  disc.w = disc.h = 20;
  disc.pen = 0;
  disc.filled = true;
  disc.fill = 0xff0000;
  scene.add(disc);

  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  qpainter_target target(painter);
  render(scene, target);
  painter.end();
  EXPECT_EQ(image.pixel(110, 110) & 0xffffff, 0xff0000u);
  // Ink falls inside the measured box of the text and nowhere right of it.
  const graphical& shown = scene.at(id);
  bool ink_inside = false, ink_outside = false;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x) {
      if ((image.pixel(x, y) & 0xffffff) == 0xffffff) continue;
      bool inside = x >= shown.x - 1 && x <= shown.x + shown.w + 1 && y >= shown.y - 1 && y <= shown.y + shown.h + 1;
      (inside ? ink_inside : ink_outside) = true;
    }
  EXPECT_TRUE(ink_inside);
  EXPECT_FALSE(ink_outside);
}

}  // namespace
}  // namespace dibujo
