// The text measure against the face the screen draws with, and the rendering routine on an image
// through the screen's painter target.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "dibujo/qpainter_target.h"
#include "escena/escena.h"
#include "escena/medida_texto.h"
#include "escena/render.h"

namespace dibujo {
namespace {

TEST(MedidaTexto, MatchesTheFaceTheScreenDrawsWith) {
  for (double points : {6.0, 10.0, 11.0, 24.0}) {
    QFontMetricsF metrics(canvas_font(points));
    QString line = QStringLiteral("12) p(X, [a|_B]), éxito");
    EXPECT_NEAR(metrics.horizontalAdvance(line), escena::line_width(line.toStdString(), points), 0.5) << points;
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), escena::line_height(points), 0.5) << points;
  }
  // The widest line wherever it stands, counted in characters, not bytes; a final line break opens a line.
  struct {
    const char* texto;
    const char* widest;
    int lines;
  } cases[] = {{"ab\nabcd", "abcd", 2}, {"ééééé\nabcd", "ééééé", 2}, {"éxito\n", "éxito", 2}, {"", "", 1}};
  for (const auto& c : cases) {
    const escena::text_size size = escena::medir_texto(c.texto, 10);
    EXPECT_DOUBLE_EQ(size.w, escena::line_width(c.widest, 10)) << c.texto;
    EXPECT_DOUBLE_EQ(size.h, c.lines * escena::line_height(10)) << c.texto;
  }
}

// The same picture near the canvas origin and hundreds of millions of pixels across it, where a wide
// tree's nodes stand: the target draws relative to the corner it is given.
TEST(Render, DrawsTextsLinesAndDiscsWhereTheSceneSays) {
  QImage near_origin;
  for (double across : {0.0, 3e8}) {
    escena::escena scene;
    std::string texto = "WWWW";
    escena::graphical t;
    t.kind = escena::graphical_kind::text;
    t.set_text(texto);
    t.points = 20;
    t.x = across + 10;
    t.y = 10;
    t.colour = 0x0000ff;
    std::int32_t id = scene.add(t);
    escena::graphical disc;
    disc.kind = escena::graphical_kind::circle;
    disc.x = across + 100;
    disc.y = 100;
    disc.w = disc.h = 20;
    disc.pen = 0;
    disc.filled = true;
    disc.fill = 0xff0000;
    scene.add(disc);

    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    qpainter_target target(painter, false, {across, 0.0});
    escena::render(scene, target);
    painter.end();
    EXPECT_EQ(image.pixel(110, 110) & 0xffffff, 0xff0000u) << across;
    if (across == 0.0) near_origin = image;
    else EXPECT_EQ(image, near_origin);
    // Ink falls inside the measured box of the text and nowhere right of it.
    const escena::graphical& shown = scene.at(id);
    bool ink_inside = false, ink_outside = false;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 100; ++x) {
        if ((image.pixel(x, y) & 0xffffff) == 0xffffff) continue;
        const double left = shown.x - across;
        bool inside = x >= left - 1 && x <= left + shown.w + 1 && y >= shown.y - 1 && y <= shown.y + shown.h + 1;
        (inside ? ink_inside : ink_outside) = true;
      }
    EXPECT_TRUE(ink_inside) << across;
    EXPECT_FALSE(ink_outside) << across;
  }
}

}  // namespace
}  // namespace dibujo
