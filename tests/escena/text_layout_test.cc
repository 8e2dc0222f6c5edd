// The layout that knows the texts, as drawn on a scene: on textbook trees at several fonts and spacings no
// node text, answer text or arc label overlaps another, no arc runs through a text, frames hold their
// subsidiary trees' texts and no other, and the listing stands clear of the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "escena/medida_texto.h"
#include "escena/text_layout.h"
#include "escena_fixture.h"
#include "prolog/random.h"
#include "resolucion/resolver.h"

namespace escena::testing {
namespace {

namespace fs = std::filesystem;
using resolucion::end_mark;

// A straight stroke by its end points in scene coordinates. crosses() gives the same answer
// whichever end comes first.
struct segment {
  double x1, y1, x2, y2;
};

// The scene sorted by role, so that the checks compare plain rectangles and segments and never
// look at a graphical's kind again.
struct drawing {
  std::vector<rect> texts;  // node texts and arc labels
  std::vector<rect> listing;
  std::vector<rect> frames;
  std::vector<segment> arcs;
};

drawing collect(const escena& scene) {
  drawing d;
  for (std::int32_t id = 0; id < scene.size(); ++id) {
    const graphical& g = scene.at(id);
    switch (g.kind) {
      case graphical_kind::text:
        if (g.w == 0.0f) break;  // an empty label
        (g.tag_kind == tree_scene::listing_text ? d.listing : d.texts).push_back({g.x, g.y, g.w, g.h});
        break;
      case graphical_kind::box:
        if (g.pen > 0) d.frames.push_back({g.x, g.y, g.w, g.h});
        break;
      case graphical_kind::line: d.arcs.push_back({g.x, g.y, g.x + g.w, g.y + g.h}); break;
      case graphical_kind::connection: {
        const graphical& from = scene.at(g.from);
        const graphical& to = scene.at(g.to);
        d.arcs.push_back({from.x + from.w / 2, from.y + from.h, to.x + to.w / 2, to.y});
        break;
      }
      default: break;
    }
  }
  return d;
}

// Interiors meet (touching edges do not count: a whole-pixel slack for rounding).
bool overlap(const rect& a, const rect& b) {
  constexpr double slack = 0.5;
  return a.x + slack < b.right() && b.x + slack < a.right() && a.y + slack < b.bottom() &&
         b.y + slack < a.bottom();
}

// Exact, without the slack of overlap(): shared edges count as inside.
bool inside(const rect& a, const rect& frame) {
  return a.x >= frame.x && a.right() <= frame.right() && a.y >= frame.y && a.bottom() <= frame.bottom();
}

// Whether the segment passes through the rectangle shrunk by one pixel on every side (Liang-Barsky).
bool crosses(const segment& s, const rect& r) {
  // Shrinking keeps an arc that merely ends on a text's top or bottom edge from counting as
  // running through it.
  const double x0 = r.x + 1, y0 = r.y + 1, x1 = r.right() - 1, y1 = r.bottom() - 1;
  // A rectangle at most two pixels wide or high has no interior left after the shrinking.
  if (x1 <= x0 || y1 <= y0) return false;
  // The stretch from t0 to t1 is the part of the segment within every side tested so far; it
  // begins as the whole segment.
  double t0 = 0.0, t1 = 1.0;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double p[] = {-dx, dx, -dy, dy};
  // Signed distances from the start point to the left, right, top and bottom sides; a negative one
  // means that the start lies beyond that side.
  const double q[] = {s.x1 - x0, x1 - s.x1, s.y1 - y0, y1 - s.y1};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side, so it is either wholly beyond it or not limited by
    // it; skipping also avoids dividing by zero.
    if (p[i] == 0.0) {
      if (q[i] < 0) return false;
      continue;
    }
    // For a segment from (0, 5) to (20, 5) and shrunk sides x = 5 and x = 15, the left side gives
    // -5 / -20 = 0.25 for t0 and the right side 15 / 20 = 0.75 for t1, so the middle half lies
    // inside.
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

// Every property the layout promises, on the tree drawn whole.
void expect_clean(const escena& scene, const std::string& what) {
  SCOPED_TRACE(what);
  drawing d = collect(scene);
  // Without texts the loops below would pass with nothing compared.
  ASSERT_FALSE(d.texts.empty());
  // With the texts in order of their left edges, the inner loop can stop at the first one starting
  // at or beyond the current right edge: no later one can overlap it.
  std::sort(d.texts.begin(), d.texts.end(), [](const rect& a, const rect& b) { return a.x < b.x; });
  for (std::size_t i = 0; i < d.texts.size(); ++i)
    for (std::size_t j = i + 1; j < d.texts.size() && d.texts[j].x < d.texts[i].right(); ++j)
      ASSERT_FALSE(overlap(d.texts[i], d.texts[j]))
          << "texts at " << d.texts[i].x << "," << d.texts[i].y << " and " << d.texts[j].x << "," << d.texts[j].y;
  // Stays 0 when there is no listing; the texts must then still start to the right of x = 0.
  double listing_right = 0.0;
  for (const rect& r : d.listing) listing_right = std::max(listing_right, r.right());
  for (const rect& r : d.texts) ASSERT_GT(r.x, listing_right);
  // A text is either wholly within a frame or clear of it, and two frames are nested or apart. A
  // frame also meets itself here, which passes because inside() accepts equal edges.
  for (const rect& f : d.frames) {
    ASSERT_GT(f.x, listing_right);
    for (const rect& r : d.texts) ASSERT_TRUE(inside(r, f) || !overlap(r, f)) << "text at " << r.x << "," << r.y;
    for (const rect& g : d.frames)
      ASSERT_TRUE(inside(g, f) || inside(f, g) || !overlap(f, g)) << "frames at " << f.x << " and " << g.x;
  }
  // Each arc is tried against all texts, including those at its own ends.
  for (const segment& s : d.arcs)
    for (const rect& r : d.texts)
      ASSERT_FALSE(crosses(s, r)) << "arc " << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2 << " through "
                                  << r.x << "," << r.y;
}

// The seed is fixed at 1 for every tree. When building fails, the expectation names the program
// first, and std::get then throws, since there is no tree to return.
resolucion::display_tree build(const fs::path& programa, const fs::path& objetivo) {
  prolog::random_source random(1);
  resolucion::build_request request(random);
  request.programa = programa.string();
  request.objetivo = objetivo.string();
  auto built = resolucion::resolver_xpce(request);
  EXPECT_TRUE(std::holds_alternative<resolucion::display_tree>(built)) << programa;
  return std::get<resolucion::display_tree>(std::move(built));
}

// A tree of long goals, with answers of several lines under its successes and a pruned leaf beside them.
resolucion::display_tree long_goals() {
  const std::string long_goal = "append([alpha,beta,gamma,delta],[epsilon,zeta],Result)";
  return arbol({{.objetivo = {long_goal, "reverse(Result,R)"}},
                {.padre = 1,
                 .objetivo = {long_goal},
                 .sustitucion = "{Xs/[alpha,beta,gamma,delta,epsilon,zeta]}",
                 .paso_numero = 1},
                {.padre = 2,
                 .paso_numero = 2,
                 .fin = end_mark::exito,
                 .respuesta = "{Result/[alpha,beta,gamma,delta,epsilon,zeta], R/[zeta]}"},
                {.padre = 2, .objetivo = {"q"}, .paso_numero = 3, .fin = end_mark::corte, .marca = 1},
                {.padre = 1, .objetivo = {"p(a)"}, .sustitucion = "{X/a}", .paso_numero = 4},
                {.padre = 5, .objetivo = {long_goal, long_goal}, .paso_numero = 1},
                {.padre = 6, .paso_numero = 2, .fin = end_mark::exito, .respuesta = "{X/a}"},
                {.padre = 1, .paso_numero = 5, .fin = end_mark::exito, .respuesta = "{Result/[], R/[]}"}});
}

TEST(TextLayout, TextbookTreesDrawCleanlyAtEveryFontAndSpacing) {
  const fs::path ejemplos = fs::path(ARBOLEX_SOURCE_DIR) / "ejemplos";
  const fs::path scratch = fs::temp_directory_path() / "arbolex_text_layout_test";
  fs::create_directories(scratch);
  std::ofstream(scratch / "dos_member.pl") << ":- member(X,[a,b,c]), member(X,[c,b]).\n";
  const std::vector<std::pair<std::string, resolucion::display_tree>> trees = {
      {"programa", build(ejemplos / "programa.pl", ejemplos / "objetivo.pl")},
      {"concatenar", build(ejemplos / "concatenar.pl", ejemplos / "concatenar_objetivo.pl")},
      {"pertenencia", build(ejemplos / "pertenencia.pl", ejemplos / "pertenencia_objetivo.pl")},
      {"dos member", build(ejemplos / "pertenencia.pl", scratch / "dos_member.pl")},
      {"permutaciones", build(ejemplos / "permutaciones.pl", ejemplos / "permutaciones_objetivo.pl")},
      {"maximo_corte", build(ejemplos / "maximo_corte.pl", ejemplos / "maximo_corte_objetivo.pl")},
      {"negacion", build(ejemplos / "negacion.pl", ejemplos / "negacion_objetivo.pl")},
      {"nested negations and findall",
       build(fs::path(ARBOLEX_SOURCE_DIR) / "tests/cli/fixtures/negacion.pl",
             fs::path(ARBOLEX_SOURCE_DIR) / "tests/cli/fixtures/negacion_objetivo.pl")},
      {"long goals", long_goals()},
  };
  fs::remove_all(scratch);
  struct spacing {
    int fuente, factor;
    std::string etiquetas;
    bool alineacion = true;
  };
  for (const spacing& s :
       {spacing{6, 1, "ambos"}, {10, 18, "ambos", false}, {24, 1, "umg"}, {16, 60, "numclausula", false}})
    for (const auto& [name, tree] : trees) {
      headless_world m;
      m.infoV.fuente = s.fuente;
      m.infoV.factor_horizontal = s.factor;
      m.infoV.etiqueta_arcos = s.etiquetas;
      m.infoV.alineacion_objetivos = s.alineacion;
      m.ejec.cargar(tree);
      m.zd.programa_return();
      expect_clean(m.scene, name + " at " + std::to_string(s.fuente) + " points, factor " +
                                std::to_string(s.factor) + ", labels " + s.etiquetas + ", aligned " +
                                (s.alineacion ? "yes" : "no"));
    }
}

// Rows grow with the font: the labels fit between a row's tallest text and the next row.
TEST(TextLayout, RowsMakeRoomForTheTallestTextAndTheLabels) {
  headless_world m;
  m.infoV.fuente = 24;
  m.infoV.salto_vertical = 1;
  m.ejec.cargar(long_goals());
  // Node 1 is the parent of 2 and 2 of 3, so these heights belong to three successive rows.
  const double first = m.recArbol.elemento(1)->coordenada_y, second = m.recArbol.elemento(2)->coordenada_y;
  const double third = m.recArbol.elemento(3)->coordenada_y;
  // Must stop the test on failure, because the rows are indexed below.
  ASSERT_EQ(m.infoG.text_rows.size(), 4u);
  EXPECT_GE(second - m.infoG.text_rows[0].bottom, 2 * line_height(24));
  EXPECT_GE(third - m.infoG.text_rows[1].bottom, 2 * line_height(24));
  // The answers under the successes make the third row taller than one line.
  EXPECT_GT(m.infoG.text_rows[2].bottom - m.infoG.text_rows[2].top, 2 * line_height(24) - 1e-9);
  EXPECT_LT(first, second);
}

// The batch command keeps each node as whole cells and lines; laid out, they must stand exactly where the
// drawing's measures in pixels put them, or its boxes would not be those drawn: a framed subtree, texts
// of several lines, and a root whose label the drawing measures but never draws.
TEST(TextLayout, WholeCellsPlaceExactlyAsPixelMeasures) {
  const std::vector<int> parent{-1, 0, 1, 1, 0, 4, 4, 6, 0};
  const std::vector<std::size_t> framed{4};
  const std::vector<cell_measure> cells{{7, 0, 1}, {23, 9, 1}, {5, 31, 3}, {12, 2, 1}, {40, 17, 2},
                                        {3, 3, 1}, {8, 44, 1}, {19, 6, 4}, {2, 1, 1}};
  for (const int fuente : {9, 13, 24}) {
    configuracion::informacion_visualizacion v;
    v.fuente = fuente;
    v.factor_horizontal = fuente == 13 ? 7 : 2;
    const face_size face(fuente);
    std::vector<text_measure> pixels;
    for (const cell_measure& c : cells)
      pixels.push_back({face.width(c.text_cells), face.height(c.lines), face.width(c.label_cells), 0.0});
    pixels[0].etiqueta = face.width(12);
    const text_placement whole = place_texts(parent, cells, framed, v);
    const text_placement drawn = place_texts(parent, pixels, framed, v);
    EXPECT_EQ(whole.x, drawn.x) << fuente;
    EXPECT_EQ(whole.level, drawn.level);
    EXPECT_EQ(whole.leftmost, drawn.leftmost) << fuente;
    ASSERT_EQ(whole.rows.size(), drawn.rows.size());
    for (std::size_t l = 0; l < whole.rows.size(); ++l) {
      EXPECT_EQ(whole.rows[l].top, drawn.rows[l].top) << fuente << " row " << l;
      EXPECT_EQ(whole.rows[l].bottom, drawn.rows[l].bottom) << fuente << " row " << l;
    }
  }
}

}  // namespace
}  // namespace escena::testing
