// A whole tree left waiting on the scene: wherever the scene is looked at it shows what the drawing made
// at once shows there, its bounds are that drawing's, and made whole it is that drawing, graphical by
// graphical (the files written from it stay the same).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "escena/render.h"
#include "escena_fixture.h"
#include "resolucion/resolver.h"

namespace escena::testing {
namespace {

namespace fs = std::filesystem;

resolucion::display_tree build(const std::string& programa, const std::string& objetivo) {
  const fs::path ejemplos = fs::path(ARBOLEX_SOURCE_DIR) / "ejemplos";
  prolog::random_source random(1);
  resolucion::build_request request(random);
  request.programa = (ejemplos / programa).string();
  request.objetivo = (ejemplos / objetivo).string();
  auto built = resolucion::resolver_xpce(request);
  EXPECT_TRUE(std::holds_alternative<resolucion::display_tree>(built)) << programa;
  return std::get<resolucion::display_tree>(std::move(built));
}

// What a graphical shows, a connection by where its ends stand.
using shown = std::tuple<int, double, double, double, double, std::string, rgb, int, int, bool>;

shown what(const escena& scene, const graphical& g) {
  if (g.kind == graphical_kind::connection) {
    const graphical& a = scene.at(g.from);
    const graphical& b = scene.at(g.to);
    return {static_cast<int>(g.kind), a.x + a.w / 2, a.y + a.h, b.x + b.w / 2, b.y, "", g.colour, -1, 0, g.dashed};
  }
  return {static_cast<int>(g.kind), g.x,      g.y,   g.w,        g.h,
          std::string(g.text()),    g.colour, g.tag, g.tag_kind, g.dashed};
}

std::vector<shown> seen(const escena& scene, const rect& area) {
  std::vector<shown> all;
  scene.visit(area, [&](const graphical& g) { all.push_back(what(scene, g)); });
  std::sort(all.begin(), all.end());
  return all;
}

struct tree_case {
  const char* programa;
  const char* objetivo;
};

// Permutations (a wide tree), a negation's and findall's subsidiary trees, cuts, the selection rule's
// example; laid out by the texts, by points with goals aligned, and by points alternating.
TEST(WaitingNodes, LookedAtAnywhereTheyShowWhatTheDrawingMadeAtOnceShows) {
  const tree_case cases[] = {{"permutaciones.pl", "permutaciones_objetivo.pl"},
                             {"negacion.pl", "negacion_objetivo.pl"},
                             {"maximo_corte.pl", "maximo_corte_objetivo.pl"},
                             {"regla_seleccion.pl", "regla_seleccion_objetivo.pl"},
                             {"programa.pl", "objetivo.pl"}};
  for (const tree_case& c : cases)
    for (int layout = 0; layout < 3; ++layout) {
      SCOPED_TRACE(std::string(c.programa) + " layout " + std::to_string(layout));
      headless_world at_once, waiting;
      for (headless_world* m : {&at_once, &waiting}) {
        m->infoV.ajuste_textos = layout == 0;
        m->infoV.alineacion_objetivos = layout == 1;
        m->ejec.cargar(build(c.programa, c.objetivo));
      }
      waiting.zd.set_eager_limit(0);
      at_once.zd.programa_return();
      waiting.zd.programa_return();
      ASSERT_NE(waiting.scene.waiting(), nullptr);
      EXPECT_LE(waiting.scene.size(), at_once.scene.size());

      // The same drawing area, to a fraction of a pixel.
      const rect all = *at_once.scene.bounds(), lazy = *waiting.scene.bounds();
      EXPECT_NEAR(lazy.x, all.x, 0.01);
      EXPECT_NEAR(lazy.y, all.y, 0.01);
      EXPECT_NEAR(lazy.right(), all.right(), 0.01);
      EXPECT_NEAR(lazy.bottom(), all.bottom(), 0.01);
      EXPECT_EQ(waiting.zd.caja().caja.x, at_once.zd.caja().caja.x);

      // Screenfuls across the drawing, and a point on each node's text, as a click looks.
      constexpr double w = 300, h = 200;
      for (double y = all.y - h / 2; y < all.bottom(); y += h / 2)
        for (double x = all.x - w / 3; x < all.right(); x += w / 3) {
          const rect area{x, y, w, h};
          ASSERT_EQ(seen(waiting.scene, area), seen(at_once.scene, area)) << "at " << x << "," << y;
        }
      for (std::int32_t id = 0; id < at_once.scene.size(); ++id) {
        const graphical& g = at_once.scene.at(id);
        if (g.tag_kind != tree_scene::node_text) continue;
        const std::int32_t hit = waiting.scene.hit(g.x + g.w / 2, g.y + g.h / 2);
        const std::int32_t expected = at_once.scene.hit(g.x + g.w / 2, g.y + g.h / 2);
        ASSERT_GE(hit, 0);
        EXPECT_EQ(what(waiting.scene, waiting.scene.at(hit)), what(at_once.scene, at_once.scene.at(expected)));
      }

      // Made whole, graphical by graphical the drawing made at once.
      waiting.scene.make_all();
      EXPECT_EQ(waiting.scene.waiting(), nullptr);
      ASSERT_EQ(waiting.scene.size(), at_once.scene.size());
      for (std::int32_t id = 0; id < at_once.scene.size(); ++id)
        ASSERT_EQ(what(waiting.scene, waiting.scene.at(id)), what(at_once.scene, at_once.scene.at(id))) << id;
      ASSERT_EQ(waiting.scene.groups().size(), at_once.scene.groups().size());
    }
}

// A ten-way tree of 1,111 nodes left waiting: a screenful looked at makes the nodes that meet it, the nodes
// they hang from and a few neighbours filed with them, not a row of the tree.
TEST(WaitingNodes, AScreenfulLookedAtMakesAboutTheNodesMeetingIt) {
  std::vector<nodo> nodos{{.objetivo = {"t(a)"}}};
  std::function<void(int, int)> grow = [&](int padre, int levels) {
    for (int c = 1; c <= 10; ++c) {
      nodos.push_back(
          {.padre = padre, .objetivo = {"t(" + std::to_string(nodos.size() + 1) + ")"}, .paso_numero = c});
      if (levels > 1) grow(static_cast<int>(nodos.size()), levels - 1);
    }
  };
  grow(1, 3);
  headless_world at_once, waiting;
  for (headless_world* m : {&at_once, &waiting}) m->ejec.cargar(arbol(nodos, hechos(10)));
  waiting.zd.set_eager_limit(0);
  at_once.zd.programa_return();
  waiting.zd.programa_return();
  ASSERT_NE(waiting.scene.waiting(), nullptr);
  for (const int leaf : {4, 600, 1111}) {
    SCOPED_TRACE(leaf);
    rect area;
    for (std::int32_t id = 0; id < at_once.scene.size(); ++id) {
      const graphical& g = at_once.scene.at(id);
      if (g.tag == leaf && g.tag_kind == tree_scene::node_text) area = {g.x - 100, g.y - 100, 300, 200};
    }
    long meeting = 0;
    for (const escena::group& node : at_once.scene.groups()) {
      bool meets = false;
      for (std::int32_t id = node.first; id < node.end; ++id)
        meets = meets || at_once.scene.bounds_of(at_once.scene.at(id)).meets(area);
      meeting += meets;
    }
    const std::size_t before = waiting.scene.groups_made().size();
    waiting.scene.visit(area, [](const graphical&) {});
    const auto made = static_cast<long>(waiting.scene.groups_made().size() - before);
    EXPECT_GT(meeting, 0);
    // The three nodes a leaf hangs from, and a run of neighbours at most at each of the four levels.
    EXPECT_LE(made, meeting + 3 + 4 * 8);
  }
}

}  // namespace
}  // namespace escena::testing
