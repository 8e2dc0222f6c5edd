// The far-out picture set pixel by pixel: on a sparse drawing it is the picture the drawing routine
// makes on the same target; on a dense one, nodes sharing pixels with the one before them are left
// out without leaving a mark of the tree out of the picture.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "../escena/escena_fixture.h"
#include "dibujo/trama_target.h"
#include "escena/escena.h"
#include "escena/medida_texto.h"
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

// A tree left waiting on its scene is sketched, none of its nodes made: each node's text is inked where
// the drawing made at once puts it, and colour only on that drawing's ink or its texts' boxes (the arcs
// go straight, and a text's lines are bars as wide as the text).
TEST(TramaTarget, AWaitingTreeIsSketchedWhereItsTextsStandWithoutBeingMade) {
  const double factors[] = {0, -3, -1, 1, 3, 0, 0, -0.5, 0.5, 0};
  std::vector<escena::testing::nodo> nodos{{.objetivo = {"p(X)", "q(X)"}}};
  for (int i = 0; i < 3; ++i) {
    const int child = static_cast<int>(nodos.size()) + 1;
    nodos.push_back(
        {.padre = 1, .objetivo = {"q(" + std::to_string(i) + ")"}, .sustitucion = "{X/a}", .paso_numero = 1});
    nodos.push_back({.padre = child, .paso_numero = 2, .fin = resolucion::end_mark::exito});
  }
  for (bool ajuste : {true, false}) {
    escena::testing::headless_world at_once, waiting;
    for (escena::testing::headless_world* m : {&at_once, &waiting}) {
      m->infoV.ajuste_textos = ajuste;
      resolucion::display_tree t = escena::testing::arbol(nodos, escena::testing::hechos(2));
      for (resolucion::display_node& n : t.nodes) n.factor_multiplicativo = factors[n.numero - 1];
      m->ejec.cargar(std::move(t));
    }
    waiting.zd.set_eager_limit(0);
    at_once.zd.programa_return();
    waiting.zd.programa_return();
    const std::int32_t made = waiting.scene.size();
    const escena::rect all = *at_once.scene.bounds();
    auto whole = [&all](const escena::escena& scene) {
      QImage image(static_cast<int>(all.w * 0.5) + 2, static_cast<int>(all.h * 0.5) + 2, QImage::Format_RGB32);
      image.fill(Qt::white);
      trama_target target(image, all.x, all.y, 0.5, 0.5);
      target.draw(scene, all);
      return image;
    };
    const QImage full = whole(at_once.scene), sketched = whole(waiting.scene);
    EXPECT_EQ(waiting.scene.size(), made) << ajuste;
    for (std::int32_t id = 0; id < at_once.scene.size(); ++id) {
      const escena::graphical& g = at_once.scene.at(id);
      if (g.tag_kind != escena::tree_scene::node_text) continue;
      const int x = static_cast<int>((g.x + g.w / 2 - all.x) * 0.5);
      const int y = static_cast<int>((g.y + escena::line_ascent(g.points) * 0.75 - all.y) * 0.5);  // its first bar
      EXPECT_TRUE(inked_near(sketched, x, y)) << ajuste << " node " << g.tag;
    }
    // A text of several lines is sketched as bars as wide as its widest line.
    auto in_a_text = [&](int x, int y) {
      for (std::int32_t id = 0; id < at_once.scene.size(); ++id) {
        const escena::graphical& g = at_once.scene.at(id);
        if (g.kind == escena::graphical_kind::text && x >= (g.x - all.x) * 0.5 - 1 &&
            x <= (g.x + g.w - all.x) * 0.5 + 1 && y >= (g.y - all.y) * 0.5 - 1 &&
            y <= (g.y + g.h - all.y) * 0.5 + 1)
          return true;
      }
      return false;
    };
    for (int y = 0; y < sketched.height(); ++y)
      for (int x = 0; x < sketched.width(); ++x) {
        if (sketched.pixel(x, y) != qRgb(255, 255, 255) && sketched.pixel(x, y) != qRgb(0, 0, 0)) {
          ASSERT_TRUE(inked_near(full, x, y) || in_a_text(x, y)) << ajuste << " at " << x << "," << y;
        }
      }
  }
}

}  // namespace
}  // namespace dibujo
