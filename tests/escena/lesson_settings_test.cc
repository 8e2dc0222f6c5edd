// What a lesson leaves out of the drawing, on a small tree: the branches without a success, with the
// count of what was left out on the node they hung from; arc labels without unifier or clause number;
// the selected literal in place with the others elided; long lines cut to a width.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "configuracion/idioma.h"
#include "escena/arc_label.h"
#include "escena/texto_mostrado.h"
#include "escena_fixture.h"

namespace escena::testing {
namespace {

using resolucion::end_mark;

// 1 q(X), r(X)
// ├─ 2 r(a) ─┬─ 3 s(a) fallo
// │          └─ 4 éxito {X/a}
// └─ 5 r(b) ── 6 t(b) fallo
resolucion::display_tree lesson_tree() {
  return arbol({{.objetivo = {"q(X)", "r(X)"}, .seleccionado = 2},
                {.padre = 1, .objetivo = {"r(a)"}, .sustitucion = "{X/a}", .paso_numero = 1},
                {.padre = 2, .objetivo = {"s(a)"}, .paso_numero = 2},
                {.padre = 2, .paso_numero = 3, .fin = end_mark::exito, .respuesta = "{X/a}"},
                {.padre = 1, .objetivo = {"r(b)"}, .sustitucion = "{X/b}", .paso_numero = 1},
                {.padre = 5, .objetivo = {"t(b)"}, .paso_numero = 4}},
               hechos(4));
}

// The node texts on the scene, by node number.
std::map<int, std::string> drawn_nodes(const escena& scene) {
  std::map<int, std::string> nodes;
  for (std::int32_t i = 0; i < scene.size(); ++i)
    if (scene.at(i).tag_kind == tree_scene::node_text) nodes[scene.at(i).tag] = std::string(scene.at(i).text());
  return nodes;
}

std::string hidden_mark(long long n) {
  return configuracion::formatear(configuracion::idioma::instancia().texto("hidden_branches"), {n});
}

TEST(LessonSettings, OnlyThePathsToSuccessesAreDrawnWithTheCountOfWhatWasLeftOut) {
  // Laid out by the texts or as points (the node offsets the core gave are those of the whole tree).
  for (bool ajuste : {true, false}) {
    headless_world m;
    m.infoV.ajuste_textos = ajuste;
    resolucion::display_tree t = lesson_tree();
    const double factors[] = {0, -1, -0.5, 0.5, 1, 0};
    for (resolucion::display_node& n : t.nodes) n.factor_multiplicativo = factors[n.numero - 1];
    m.ejec.cargar(std::move(t));
    m.zd.programa_return();
    const double whole_x4 = m.recArbol.elemento(4)->coordenada_x;
    EXPECT_EQ(drawn_nodes(m.scene).size(), 6u) << ajuste;

    m.infoV.hide_failures = true;
    m.ejec.parametrizar();
    m.zd.hasta_indice();
    const auto nodes = drawn_nodes(m.scene);
    ASSERT_EQ(nodes.size(), 3u) << ajuste;
    EXPECT_EQ(nodes.at(1), "1) q(X), r(X)\n" + hidden_mark(1));
    EXPECT_EQ(nodes.at(2), "2) r(a)\n" + hidden_mark(1));
    EXPECT_EQ(nodes.at(4), "4. éxito\n{X/a}");
    // The rest closes up: the success stands under its parent now, no longer beside the failure.
    EXPECT_NE(whole_x4, m.recArbol.elemento(2)->coordenada_x) << ajuste;
    EXPECT_DOUBLE_EQ(m.recArbol.elemento(4)->coordenada_x, m.recArbol.elemento(2)->coordenada_x) << ajuste;
    EXPECT_DOUBLE_EQ(m.recArbol.elemento(2)->coordenada_x, m.recArbol.elemento(1)->coordenada_x) << ajuste;

    // Stepping passes over what was left out, and starts again after the last node drawn.
    m.zd.iniciar();
    std::vector<long long> shown{m.zd.indice()};
    for (int i = 0; i < 3; ++i) {
      m.zd.paso_a_paso();
      shown.push_back(m.zd.indice());
    }
    EXPECT_EQ(shown, (std::vector<long long>{1, 2, 4, 1})) << ajuste;

    // Off again, the whole tree is back as it was.
    m.infoV.hide_failures = false;
    m.ejec.parametrizar();
    m.zd.programa_return();
    EXPECT_EQ(drawn_nodes(m.scene).size(), 6u);
    EXPECT_DOUBLE_EQ(m.recArbol.elemento(4)->coordenada_x, whole_x4) << ajuste;
  }
}

TEST(LessonSettings, ATreeWithoutSuccessesKeepsItsRootAlone) {
  headless_world m;
  m.infoV.hide_failures = true;
  m.ejec.cargar(arbol({{.objetivo = {"p"}},
                       {.padre = 1, .objetivo = {"q"}, .paso_numero = 1},
                       {.padre = 1, .objetivo = {"r"}, .paso_numero = 2}}));
  m.zd.programa_return();
  const auto nodes = drawn_nodes(m.scene);
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes.at(1), "1) p\n" + hidden_mark(2));
}

TEST(LessonSettings, ElidedGoalsAndCutLinesKeepTheWholeTextForHovering) {
  struct text_case {
    std::string mostrado;
    int width;
    int nodo;
    std::string drawn, whole;
  };
  const text_case cases[] = {
      {"elidido", 0, 1, "1) \u2026, r(X)", "1) \u2026, r(X)"},
      {"seleccionado", 0, 1, "1) -r(X)-", "1) -r(X)-"},
      {"completo", 6, 1, "1) q(\u2026", "1) q(X), r(X)"},
      // Every line is cut on its own; one that fits stays whole.
      {"completo", 8, 4, "4. \u00e9xito\n{X/a}", "4. \u00e9xito\n{X/a}"},
      {"completo", 3, 4, "4.\u2026\n{X\u2026", "4. \u00e9xito\n{X/a}"},
      {"elidido", 7, 1, "1) \u2026, \u2026", "1) \u2026, r(X)"},
  };
  for (const text_case& c : cases) {
    headless_world m;
    m.infoV.objetivo_mostrado = c.mostrado;
    m.infoV.goal_width = c.width;
    m.ejec.cargar(lesson_tree());
    m.zd.programa_return();
    EXPECT_EQ(drawn_nodes(m.scene).at(c.nodo), c.drawn) << c.mostrado << " " << c.width;
    EXPECT_EQ(m.zd.texto_entero(*m.recArbol.elemento(c.nodo)), c.whole) << c.mostrado << " " << c.width;
  }
}

TEST(LessonSettings, ArcLabelsWithNeitherUnifierNorClauseKeepTheCutMarks) {
  struct label_case {
    arc_label_fields arco;
    std::string ninguna, ambos;
  };
  const label_case cases[] = {
      {{resolucion::tipo_nodo::nodo, 0, "p", 2, "{X/a}"}, "", "2 - {X/a}"},
      {{resolucion::tipo_nodo::nodo, 0, "X is 1", 0, "{}"}, "", " - "},
      {{resolucion::tipo_nodo::corte, 3, "q", 2, "{}"}, "#! 3", "#! 3"},
      {{resolucion::tipo_nodo::nodo, 3, "!", 0, "{}"}, "! 3", "! 3"},
  };
  std::string out;
  for (const label_case& c : cases) {
    arc_label_text(c.arco, "ninguna", out);
    EXPECT_EQ(out, c.ninguna);
    arc_label_text(c.arco, "ambos", out);
    EXPECT_EQ(out, c.ambos);
  }
}

}  // namespace
}  // namespace escena::testing
