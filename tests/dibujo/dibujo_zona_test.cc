// The drawing area: what each display command shows, the frame and the highlighted clause, arc labels,
// alignment, the rule indicator, double clicks and the two small windows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include "configuracion/idioma.h"
#include "dibujo_fixture.h"
#include "escena/medida_texto.h"
#include "resolucion/unifica_sf.h"

namespace dibujo::testing {
namespace {

using resolucion::end_mark;
using resolucion::step_kind;

// 1 p; 2 q,r by clause 1; 3 failure by 2; 4 success by 3; 5 s by a built-in; 6 success by 5;
// 7 failure by 4. Five clauses.
resolucion::display_tree siete() {
  // A node's number is its place in the list, counted from 1, and padre names such a number, so a
  // parent has to stand before its children. The factors spread siblings about their parent: -1, 0
  // and 1 for the three children of node 1, -0.5 and 0.5 for the two of node 2.
  return arbol({{.objetivo = {"p"}},
                {.padre = 1, .factor = -1, .objetivo = {"q", "r"}, .paso_numero = 1},
                {.padre = 2, .factor = -0.5, .objetivo = {"r2"}, .paso_numero = 2, .fin = end_mark::hijos},
                {.padre = 2, .factor = 0.5, .paso_numero = 3, .fin = end_mark::exito},
                {.padre = 1, .factor = 0, .objetivo = {"s"}, .paso = step_kind::prim},
                {.padre = 5, .paso_numero = 5, .fin = end_mark::exito},
                {.padre = 1, .factor = 1, .objetivo = {"z"}, .paso_numero = 4}},
               hechos(5));
}

// Goes through the program store to the id of the clause's text in the scene, so the listing must
// have been drawn first.
escena::rgb listing_colour(const mundo& m, int clausula) {
  return m.canvas->scene().at(m.recProg.elemento(clausula)->texto_id).colour;
}

// The reference points into the scene's own storage: fetch it again after a command that draws or
// clears.
const escena::graphical& node_text(const mundo& m, int nodo) {
  return m.canvas->scene().at(m.recArbol.elemento(nodo)->texto_objetivo.id);
}

// The frame and the lit clause belong to stepping; showing the whole tree at once leaves both off,
// although the index stands at the last node.
TEST(ZonaDibujo, ProgramaReturnShowsEverythingUnframed) {
  mundo m;
  m.ejec.cargar(siete());
  m.zd.programa_return();
  EXPECT_EQ(m.zd.indice(), 7);
  EXPECT_EQ(m.nodos_dibujados(), 7);
  EXPECT_FALSE(m.zd.caja().shown);
  EXPECT_EQ(m.zd.iluminado(), 0);
  // Six arcs join the nodes, each from the parent's text to the child's.
  auto arcs = m.graficos([](const escena::graphical& g) { return g.kind == escena::graphical_kind::connection; });
  // Seven nodes less the root, which has no parent. It is an ASSERT because the next lines index
  // the result.
  ASSERT_EQ(arcs.size(), 6u);
  EXPECT_EQ(arcs[0].from, m.recArbol.elemento(1)->texto_objetivo.id);
  EXPECT_EQ(arcs[0].to, m.recArbol.elemento(2)->texto_objetivo.id);
}

TEST(ZonaDibujo, SteppingFramesTheNodeAndLightsItsClause) {
  mundo m;
  m.ejec.cargar(siete());
  m.zd.programa_return();
  m.zd.paso_a_paso();  // past the last node: a fresh canvas with the listing and the root
  EXPECT_EQ(m.zd.indice(), 1);
  EXPECT_EQ(m.nodos_dibujados(), 1);
  // Five texts for five clauses: ten would mean that the listing of the earlier drawing had stayed
  // on the canvas.
  EXPECT_EQ(m.graficos([](const escena::graphical& g) { return g.tag_kind == zona_dibujo::listing_text; }).size(),
            5u);
  auto caja = m.zd.caja();
  EXPECT_TRUE(caja.shown);
  EXPECT_EQ(caja.pen, 2.0);
  EXPECT_EQ(caja.color, escena::color("blue"));
  const escena::graphical& raiz = node_text(m, 1);
  // Round the text, its pen clear of the first and last characters.
  EXPECT_LE(caja.caja.x + caja.pen / 2, raiz.x - 1);
  // Half the pen lies inside the rectangle's edge. With a pen of 2 that is 1, so the rectangle has
  // to reach at least 2 beyond the text to leave a gap of 1.
  EXPECT_GE(caja.caja.right() - caja.pen / 2, raiz.x + raiz.w + 1);
  EXPECT_NEAR(caja.caja.x + caja.caja.w / 2, raiz.x + raiz.w / 2, 1e-3);
  // The frame shares the text's top and is 5 taller, so the extra height falls wholly below the
  // text.
  EXPECT_EQ(caja.caja.y, raiz.y);
  EXPECT_FLOAT_EQ(caja.caja.h, raiz.h + 5);
  // The root was reached by no clause, so there is nothing to light.
  EXPECT_EQ(m.zd.iluminado(), 0);

  m.zd.paso_a_paso();
  EXPECT_EQ(m.zd.indice(), 2);
  EXPECT_EQ(m.zd.iluminado(), 1);
  EXPECT_EQ(listing_colour(m, 1), escena::color("blue"));
  m.zd.paso_a_paso();
  // Node 3 came from clause 2: lighting it must also put clause 1 back to black, or the listing
  // would show two current clauses.
  EXPECT_EQ(listing_colour(m, 1), escena::color("black"));
  EXPECT_EQ(listing_colour(m, 2), escena::color("blue"));
}

// The search begins after the current node. From 1 it passes 2 and 3 and stops at 4; if it looked
// at the current node first, the second call would stay at 4 instead of reaching 6.
TEST(ZonaDibujo, HastaExitoStopsAtEachSuccessThenRunsOutUnframed) {
  mundo m;
  m.ejec.cargar(siete());
  m.zd.iniciar();
  // Starting draws the root but no frame; the frame appears with the first command that moves on.
  EXPECT_FALSE(m.zd.caja().shown);
  m.zd.hasta_exito();
  EXPECT_EQ(m.zd.indice(), 4);
  EXPECT_EQ(m.zd.caja().color, escena::color("green"));
  EXPECT_TRUE(m.zd.caja().shown);
  EXPECT_EQ(m.zd.iluminado(), 3);
  m.zd.hasta_exito();  // from a success on to the next
  EXPECT_EQ(m.zd.indice(), 6);
  EXPECT_EQ(m.zd.iluminado(), 5);
  m.zd.hasta_exito();  // no success left
  EXPECT_EQ(m.zd.indice(), 7);
  EXPECT_EQ(m.nodos_dibujados(), 7);
  EXPECT_FALSE(m.zd.caja().shown);
  EXPECT_EQ(m.zd.iluminado(), 0);
  // Clauses 3 and 5 were lit on the way, so this also checks that running out restores their
  // colour, not just the stored number.
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(listing_colour(m, c), escena::color("black"));
}

// Here the last node is itself a success. The index ends on the last node just as when the search
// runs out, so the frame and the lit clause are what tell the two cases apart.
TEST(ZonaDibujo, HastaExitoEndingOnASuccessStaysFramed) {
  mundo m;
  m.ejec.cargar(arbol({{.objetivo = {"p"}}, {.padre = 1, .paso_numero = 1, .fin = end_mark::exito}}, hechos(1)));
  m.zd.iniciar();
  m.zd.hasta_exito();
  EXPECT_EQ(m.zd.indice(), 2);
  EXPECT_TRUE(m.zd.caja().shown);
  EXPECT_EQ(m.zd.iluminado(), 1);
}

TEST(ZonaDibujo, BreakPointsStopOnlyAtNodesOfTheirClauses) {
  mundo m;
  m.ejec.cargar(siete());
  m.zd.iniciar();
  EXPECT_FALSE(m.zd.hasta_punto_de_ruptura());  // none set: nothing more is drawn
  EXPECT_EQ(m.zd.indice(), 1);

  // The call toggles, so one call on a fresh clause sets its break point. The points live in the
  // program store and outlast the restart below.
  m.recProg.elemento(2)->activar_desactivar();
  m.recProg.elemento(5)->activar_desactivar();
  m.zd.iniciar();
  EXPECT_TRUE(m.zd.hasta_punto_de_ruptura());
  EXPECT_EQ(m.zd.indice(), 3);
  EXPECT_EQ(m.zd.iluminado(), 2);
  EXPECT_EQ(m.zd.caja().color, escena::color("red"));
  EXPECT_TRUE(m.zd.caja().shown);
  EXPECT_TRUE(m.zd.hasta_punto_de_ruptura());  // the built-in step 5 does not stop
  // The stop is at node 6, resolved with clause 5, and not at node 5: break points are matched on
  // clause numbers, not on node numbers.
  EXPECT_EQ(m.zd.indice(), 6);
  EXPECT_EQ(m.zd.iluminado(), 5);
  EXPECT_FALSE(m.zd.hasta_punto_de_ruptura());  // none further: the drawing stays as it is
  EXPECT_EQ(m.zd.indice(), 6);
  EXPECT_TRUE(m.zd.caja().shown);
  EXPECT_EQ(m.zd.iluminado(), 5);

  // With the tree all shown, stepping starts again at the root: the first break point is ahead.
  m.zd.programa_return();
  // Searching on from node 7 would find nothing. Unlike the failed search above, which stood at
  // node 6 with a node still to come, this one starts from a finished tree and so wraps round to
  // the root.
  EXPECT_TRUE(m.zd.hasta_punto_de_ruptura());
  EXPECT_EQ(m.zd.indice(), 3);
}

// While the tree is revealed, what is shown so far: its nodes and the deepest of them.
TEST(ZonaDibujo, ShownPartWhileStepping) {
  mundo m;
  m.ejec.cargar(siete());
  m.zd.iniciar();
  ASSERT_TRUE(m.zd.mostrado());
  // Depth counts arcs from the root, so the root alone gives 0, and node 3, below node 2, gives 2.
  EXPECT_EQ(m.zd.mostrado()->nodos, 1);
  EXPECT_EQ(m.zd.mostrado()->profundidad, 0);
  m.zd.paso_a_paso();
  m.zd.paso_a_paso();
  ASSERT_TRUE(m.zd.mostrado());
  EXPECT_EQ(m.zd.mostrado()->nodos, 3);
  EXPECT_EQ(m.zd.mostrado()->profundidad, 2);
  m.zd.programa_return();
  // With the whole tree shown there is no partial state to report, and the result is empty.
  // Callers must test it before reading it, as the ASSERTs above do.
  EXPECT_FALSE(m.zd.mostrado());
}

TEST(ZonaDibujo, ArcLabelsForEachSetting) {
  mundo m;
  m.ejec.cargar(
      arbol({{.objetivo = {"p"}},
             {.padre = 1, .objetivo = {"q"}, .sustitucion = "{X/a}", .paso_numero = 2},
             {.padre = 1, .objetivo = {"r"}, .paso = step_kind::prim},
             {.padre = 1, .objetivo = {"s"}, .paso_numero = 1, .fin = end_mark::corte, .marca = 3},
             {.padre = 1, .objetivo = {"t"}, .objetivo_padre = "!", .paso = step_kind::ac, .paso_numero = 3}},
            hechos(2)));
  struct {
    std::string setting;
    std::string clause_2, built_in;
  } cases[] = {{"ambos", "2 - {X/a}", " - "}, {"umg", "{X/a}", ""}, {"numclausula", "2", ""}};
  // The label is worked out from the store and the current setting at each call, so changing the
  // setting needs no redraw here.
  for (const auto& c : cases) {
    m.infoV.etiqueta_arcos = c.setting;
    EXPECT_EQ(m.zd.sustitucion(*m.recArbol.elemento(2)).texto, c.clause_2) << c.setting;
    // The built-in has no clause number and an empty substitution. With "ambos" both halves are
    // blank and the separator alone remains; the other two settings leave nothing.
    EXPECT_EQ(m.zd.sustitucion(*m.recArbol.elemento(3)).texto, c.built_in) << c.setting;
    // The cut forms ignore the setting. For node 4 the 3 comes from its mark, not from its clause
    // number 1; for node 5 the mark is 0 and the 3 is its step number.
    EXPECT_EQ(m.zd.sustitucion(*m.recArbol.elemento(4)).texto, "#! 3") << c.setting;
    EXPECT_EQ(m.zd.sustitucion(*m.recArbol.elemento(5)).texto, "! 3") << c.setting;
  }
  EXPECT_EQ(m.zd.sustitucion(*m.recArbol.elemento(2)).color, escena::color("darkGoldenrod"));
  EXPECT_EQ(m.zd.sustitucion(*m.recArbol.elemento(5)).color, escena::color("chocolate"));
  EXPECT_TRUE(m.zd.sustitucion(*m.recArbol.elemento(2)).abre_unificacion);
  // Node 4 was reached by clause 1, yet its cut label must not offer the unification steps.
  EXPECT_FALSE(m.zd.sustitucion(*m.recArbol.elemento(4)).abre_unificacion);

  // Drawn, a label is centred between the two nodes, staggered by its placement.
  m.infoV.etiqueta_arcos = "ambos";
  m.zd.programa_return();
  auto labels = m.graficos([](const escena::graphical& g) {
    return g.kind == escena::graphical_kind::text && g.text() == "2 - {X/a}";
  });
  ASSERT_EQ(labels.size(), 1u);
  const escena::informacion_arbol& hijo = *m.recArbol.elemento(2);
  double lh = escena::line_height(10);
  // The root sits at coordinate 0, so half the child's coordinate is the midpoint of the arc,
  // shifted by the drawing's offset.
  EXPECT_DOUBLE_EQ(labels[0].x + labels[0].w / 2, m.infoG.desplazamiento + hijo.coordenada_x / 2);
  EXPECT_DOUBLE_EQ(labels[0].y, hijo.coordenada_y / 2 - lh / 2) << "node 2 is placed abajo";
}

TEST(ZonaDibujo, UnalignedSiblingsAlternateHalfATextHeight) {
  mundo m;
  m.ejec.cargar(siete());
  m.infoV.alineacion_objetivos = false;
  m.zd.programa_return();
  const escena::graphical& abajo = node_text(m, 2);   // first child: abajo
  const escena::graphical& arriba = node_text(m, 5);  // second child: arriba
  // Nodes 2 and 5 are on the same level, so one coordinate serves for both. Y grows downwards:
  // abajo subtracts half the text's height and is drawn higher, arriba adds half and is drawn
  // lower.
  double y = m.recArbol.elemento(2)->coordenada_y;
  EXPECT_DOUBLE_EQ(abajo.y, y - abajo.h / 2);
  EXPECT_DOUBLE_EQ(arriba.y, y + arriba.h / 2);
  EXPECT_DOUBLE_EQ(abajo.x + abajo.w / 2, m.infoG.desplazamiento + m.recArbol.elemento(2)->coordenada_x);
}

TEST(ZonaDibujo, RuleIndicatorShowsStatusAndRules) {
  for (bool completo : {true, false}) {
    mundo m;
    m.ejec.cargar(siete());
    m.infoG.estado = completo ? "completo" : "incompleto";
    m.infoC.regla_busqueda = resolucion::busqueda::abajo;
    m.zd.programa_return();
    // The indicator's parts carry no tag here and are picked out by size: the disc is 20 wide, the
    // ring 10 with an outline. The ring is expected just for the incomplete tree.
    auto discs = m.graficos(
        [](const escena::graphical& g) { return g.kind == escena::graphical_kind::circle && g.w == 20; });
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0].fill, escena::color(completo ? "green" : "red"));
    auto rings = m.graficos([](const escena::graphical& g) {
      return g.kind == escena::graphical_kind::circle && g.w == 10 && g.pen > 0;
    });
    EXPECT_EQ(rings.size(), completo ? 0u : 1u);
    auto lines = m.graficos([](const escena::graphical& g) { return g.kind == escena::graphical_kind::line; });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].arrows, escena::arrowheads::first) << "bottom-up search points up";
    EXPECT_EQ(lines[1].arrows, escena::arrowheads::second) << "left-most selection points right";
  }
}

TEST(ZonaDibujo, RebuildWithFewerNodesRedrawsWhatThereIsAndStepsFromTheRoot) {
  mundo m;
  m.ejec.cargar(siete());
  m.zd.programa_return();
  // Clause 5 does not exist in the one-clause program loaded next, so the redraw has to forget the
  // highlight rather than look that clause up.
  m.zd.colorear_nodo_programa(5, escena::color("blue"));
  m.ejec.cargar(arbol({{.objetivo = {"p"}}, {.padre = 1, .paso_numero = 1, .fin = end_mark::exito}}, hechos(1)));
  // The index was 7 and the new tree has 2 nodes: the redraw stops at what exists, and the next
  // step counts as being past the end.
  m.zd.hasta_indice();
  EXPECT_EQ(m.nodos_dibujados(), 2);
  EXPECT_EQ(m.zd.iluminado(), 0);
  m.zd.paso_a_paso();
  EXPECT_EQ(m.zd.indice(), 1);
  EXPECT_EQ(m.nodos_dibujados(), 1);
}

TEST(ZonaDibujo, HastaIndiceRedrawsTheSameNodesAndKeepsTheFrame) {
  mundo m;
  m.ejec.cargar(siete());
  m.zd.iniciar();
  m.zd.paso_a_paso();
  m.zd.paso_a_paso();
  // Another goal setting changes the texts and so their widths. The frame has to be computed again
  // round node 3's new text, which the centre check at the end confirms.
  m.infoV.objetivo_mostrado = "seleccionado";
  m.zd.hasta_indice();
  EXPECT_EQ(m.nodos_dibujados(), 3);
  EXPECT_EQ(m.zd.caja().color, escena::color("blue"));
  EXPECT_TRUE(m.zd.caja().shown);
  EXPECT_EQ(node_text(m, 2).text(), "2) -q-");
  EXPECT_NEAR(m.zd.caja().caja.x + m.zd.caja().caja.w / 2, node_text(m, 3).x + node_text(m, 3).w / 2, 1e-3);
}

// ---- double clicks

// A double click on a graphical, at its middle or `height` of the way down.
void double_click(mundo& m, const escena::graphical& g, double height = 0.5) {
  // Scene coordinates less the canvas origin give viewport coordinates, which the mouse event
  // needs in whole pixels.
  QPointF o = m.canvas->origin();
  QPoint at(static_cast<int>(g.x + g.w / 2 - o.x()), static_cast<int>(g.y + g.h * height - o.y()));
  QTest::mouseDClick(m.canvas->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

TEST(ZonaDibujo, DoubleClickOnAClauseLabelOpensItsUnificationSteps) {
  mundo m;
  m.ventana.show();
  // Two unrelated clauses come first so that the clause number, 3, differs from the node number,
  // 2; taking one for the other would give a different text.
  m.ejec.cargar(arbol({{.objetivo = {"q(Z)"}},
                       {.padre = 1,
                        .sustitucion = "{Z/a}",
                        .objetivo_padre = "q(Z)",
                        .paso_numero = 3,
                        .fin = end_mark::exito,
                        .respuesta = "{Z/a}"},
                       {.padre = 1, .objetivo = {"q(Z)"}, .paso = step_kind::prim}},
                      {{1, "r", {}}, {2, "s", {}}, {3, "q(a)", {}}}));
  m.zd.programa_return();
  auto label = m.graficos([](const escena::graphical& g) {
    return g.kind == escena::graphical_kind::text && g.text() == "3 - {Z/a}";
  });
  ASSERT_EQ(label.size(), 1u);

  QString shown;
  // Set up before the click, because a modal window runs inside the call that opens it and what it
  // shows is read straight afterwards.
  al_abrirse_modal([&](QWidget* w) {
    if (auto* view = w->findChild<QPlainTextEdit*>()) shown = view->toPlainText();
  });
  double_click(m, label[0]);
  // The same step is given directly to the unification, so the window's text is checked without
  // fixing its wording. The literal check on Sigma1 guards against both being wrong alike.
  auto expected = resolucion::unificasf({.nivel = 1,
                                         .objetivo_previo = {"q(Z)"},
                                         .objetivo_padre = "q(Z)",
                                         .sustitucion = "{Z/a}",
                                         .exito = true,
                                         .objetivo = {}},
                                        {3, "q(a)", {}}, configuracion::idioma::instancia());
  ASSERT_TRUE(std::holds_alternative<std::string>(expected));
  EXPECT_EQ(shown.toStdString(), std::get<std::string>(expected));
  EXPECT_TRUE(shown.contains("Sigma1={Z/a}"));

  // A built-in step's label opens nothing.
  auto builtin = m.graficos(
      [](const escena::graphical& g) { return g.kind == escena::graphical_kind::text && g.text() == " - "; });
  ASSERT_EQ(builtin.size(), 1u);
  bool opened = false;
  al_abrirse_modal([&](QWidget*) { opened = true; }, 5);
  double_click(m, builtin[0]);
  // Runs the event loop for a while, so that a window opened late would still be noticed before
  // the check.
  QTest::qWait(100);
  EXPECT_FALSE(opened);
}

TEST(ZonaDibujo, AStepWhoseTextsDoNotReadBackIsReportedInAMessageBox) {
  mundo m;
  m.ventana.show();
  // The parent goal "q(Z" lacks its closing bracket and cannot be parsed. The label can still be
  // drawn, since it needs just the clause number and the substitution.
  m.ejec.cargar(arbol(
      {{.objetivo = {"q(Z)"}},
       {.padre = 1, .sustitucion = "{Z/a}", .objetivo_padre = "q(Z", .paso_numero = 1, .fin = end_mark::exito}},
      {{1, "q(a)", {}}}));
  m.zd.programa_return();
  auto label = m.graficos([](const escena::graphical& g) {
    return g.kind == escena::graphical_kind::text && g.text() == "1 - {Z/a}";
  });
  ASSERT_EQ(label.size(), 1u);
  bool message_box = false;
  // The cast gives null for another kind of window, so opening the usual text window would fail
  // the test, as would opening none.
  al_abrirse_modal([&](QWidget* w) { message_box = qobject_cast<QMessageBox*>(w) != nullptr; });
  double_click(m, label[0]);
  EXPECT_TRUE(message_box);
}

TEST(ZonaDibujo, DoubleClickOnANodeShowsItsTextAt12Points) {
  mundo m;
  m.ventana.show();
  // The drawing uses 20 points, so a window that merely copied the drawing's font would be told
  // apart from one at 12.
  m.infoV.fuente = 20;
  m.ejec.cargar(siete());
  m.infoV.objetivo_mostrado = "seleccionado";
  m.zd.programa_return();
  QString shown;
  double size = 0;
  al_abrirse_modal([&](QWidget* w) {
    if (auto* label = w->findChild<QLabel*>()) {
      shown = label->text();
      size = QFontInfo(label->font()).pixelSize();
    }
  });
  double_click(m, node_text(m, 2), 0.1);  // its lower part lies under a label at this size
  EXPECT_EQ(shown, "2) -q-");
  // QFontInfo reports the font really in use, in whole pixels, hence the tolerance of 1.
  EXPECT_NEAR(size, 12 * escena::pixels_per_point, 1.0);
}

TEST(ZonaDibujo, DoubleClickOnAClauseTogglesItsBreakPoint) {
  mundo m;
  m.ventana.show();
  m.ejec.cargar(siete());
  m.zd.programa_return();
  // The break point is held in the program store and shown by a circle in the scene; both must
  // change together, on the first double click and back on the second.
  escena::informacion_programa& clausula = *m.recProg.elemento(2);
  double_click(m, m.canvas->scene().at(clausula.texto_id));
  EXPECT_TRUE(clausula.activado);
  EXPECT_TRUE(m.canvas->scene().at(clausula.circulo_id).filled);
  double_click(m, m.canvas->scene().at(clausula.texto_id));
  EXPECT_FALSE(clausula.activado);
  EXPECT_FALSE(m.canvas->scene().at(clausula.circulo_id).filled);
}

}  // namespace
}  // namespace dibujo::testing
