// Moving about a drawing larger than the window: the view follows the root and the framed node, zoom
// and fit, going to a node and finding a goal, collapsing a subtree, and what hovering tells.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <string>

#include "configuracion/idioma.h"
#include "dibujo/texto.h"
#include "dibujo_fixture.h"

namespace dibujo::testing {
namespace {

using resolucion::end_mark;

// A root with `hijos` children a row below, one layout unit apart, each with a success below it:
// child i is node 2 + 2i, goal q(i).
resolucion::display_tree ancho(int hijos) {
  std::vector<nodo> nodos{{.objetivo = {"raiz"}}};
  for (int i = 0; i < hijos; ++i) {
    const int numero = static_cast<int>(nodos.size()) + 1;
    nodos.push_back(
        {.padre = 1, .factor = i - hijos / 2.0, .objetivo = {"q(" + std::to_string(i) + ")"}, .paso_numero = 1});
    nodos.push_back({.padre = numero, .paso_numero = 2, .fin = end_mark::exito});
  }
  return arbol(nodos, hechos(2));
}

bool dentro(const escena::rect& r, const escena::rect& area) {
  return r.x >= area.x - 1 && r.right() <= area.right() + 1 && r.y >= area.y - 1 &&
         r.bottom() <= area.bottom() + 1;
}

escena::rect caja_de(const mundo& m, int nodo) {
  const escena::escena& s = m.canvas->scene();
  return s.bounds_of(s.at(m.recArbol.elemento(nodo)->texto_objetivo.id));
}

QPoint en_pantalla(const mundo& m, const escena::rect& r) {
  QPointF o = m.canvas->origin();
  double z = m.canvas->zoom();
  return {static_cast<int>((r.x + r.w / 2 - o.x()) * z), static_cast<int>((r.y + r.h / 2 - o.y()) * z)};
}

void rueda(mundo& m, QPoint at, int angulo, Qt::KeyboardModifiers mods) {
  QWheelEvent e(at, m.canvas->viewport()->mapToGlobal(at), {}, {0, angulo}, Qt::NoButton, mods, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(m.canvas->viewport(), &e);
}

TEST(Navegacion, TheRootAndEveryFramedNodeComeIntoView) {
  mundo m;
  m.ventana.show();
  m.ejec.cargar(ancho(60));
  m.zd.programa_return();
  m.canvas->horizontalScrollBar()->setValue(m.canvas->horizontalScrollBar()->maximum());
  ASSERT_FALSE(dentro(caja_de(m, 1), m.canvas->visible_area()));
  m.zd.mostrar_raiz();
  EXPECT_TRUE(dentro(caja_de(m, 1), m.canvas->visible_area()));

  m.zd.iniciar();
  for (int paso = 0; paso < 121; ++paso) {
    m.zd.paso_a_paso();
    ASSERT_TRUE(dentro(m.zd.caja().caja, m.canvas->visible_area())) << "step " << paso;
  }
  m.zd.iniciar();
  for (int exito = 0; exito < 20; ++exito) m.zd.hasta_exito();
  m.canvas->horizontalScrollBar()->setValue(m.canvas->horizontalScrollBar()->maximum());
  m.zd.hasta_exito();
  // Off-screen, the framed node is centred.
  const escena::rect seen = m.canvas->visible_area(), framed = m.zd.caja().caja;
  EXPECT_NEAR(framed.x + framed.w / 2, seen.x + seen.w / 2, 2.0);
}

TEST(Navegacion, FitShowsTheWholeDrawingAndZoomGoesBackAndForthAboutItsAnchor) {
  mundo m;
  m.ventana.show();
  m.ejec.cargar(ancho(200));
  m.zd.programa_return();
  m.canvas->fit_all();
  ASSERT_LT(m.canvas->zoom(), 0.3);  // far out: the picture is set pixel by pixel
  EXPECT_TRUE(dentro(*m.canvas->scene().bounds(), m.canvas->visible_area()));
  QImage picture = m.canvas->grab_view();
  const escena::rect root = caja_de(m, 1);
  EXPECT_NE(picture.pixel(en_pantalla(m, root)), QColor(Qt::white).rgb()) << "the root's bar";

  const double zoom = m.canvas->zoom();
  m.canvas->zoom_in();
  EXPECT_GT(m.canvas->zoom(), zoom);
  m.canvas->zoom_out();
  EXPECT_DOUBLE_EQ(m.canvas->zoom(), zoom);

  m.canvas->zoom_by(4.0, {0, 0});
  // Ctrl+wheel zooms about the pointer: the canvas point under it stays there.
  const QPoint at(300, 200);
  const QPointF under = m.canvas->origin() + QPointF(at) / m.canvas->zoom();
  rueda(m, at, 120, Qt::ControlModifier);
  EXPECT_GT(m.canvas->zoom(), 4.0 * zoom);
  const QPointF after = m.canvas->origin() + QPointF(at) / m.canvas->zoom();
  EXPECT_NEAR(after.x(), under.x(), 1.0 / m.canvas->zoom());
  // Shift+wheel scrolls sideways only.
  const QPointF before = m.canvas->origin();
  rueda(m, at, -120, Qt::ShiftModifier);
  EXPECT_GT(m.canvas->origin().x(), before.x());
  EXPECT_EQ(m.canvas->origin().y(), before.y());
  EXPECT_TRUE(m.canvas->overview_shown());
  m.canvas->fit_all();
  EXPECT_FALSE(m.canvas->overview_shown());
}

// Wherever the view stands, the overview sits in a corner clear of the drawing when there is one.
TEST(Navegacion, OverviewKeepsOffTheDrawing) {
  mundo m;
  m.ventana.show();
  m.ejec.cargar(ancho(60));
  m.zd.programa_return();
  m.canvas->zoom_by(6.0, {0, 0});
  auto* overview = m.canvas->findChild<QWidget*>(QStringLiteral("vista_general"));
  ASSERT_NE(overview, nullptr);
  const auto covered = [&](const QRect& widget) {
    const QPointF o = m.canvas->origin();
    const double z = m.canvas->zoom();
    long n = 0;
    m.canvas->scene().visit(
        {o.x() + widget.x() / z, o.y() + widget.y() / z, widget.width() / z, widget.height() / z},
        [&n](const escena::graphical&) { ++n; });
    return n;
  };
  int clear_cases = 0;
  for (int step = 0; step <= 8; ++step) {
    QScrollBar* h = m.canvas->horizontalScrollBar();
    QScrollBar* v = m.canvas->verticalScrollBar();
    h->setValue(h->minimum() + (h->maximum() - h->minimum()) * (step % 3) / 2);
    v->setValue(v->minimum() + (v->maximum() - v->minimum()) * (step / 3) / 2);
    ASSERT_TRUE(m.canvas->overview_shown());
    const QRect at = overview->geometry();
    const QSize view = m.canvas->viewport()->size();
    bool some_corner_clear = false;
    for (const QPoint corner : {QPoint(at.x(), at.y()), QPoint(view.width() - at.right() - 1, at.y()),
                                QPoint(at.x(), view.height() - at.bottom() - 1),
                                QPoint(view.width() - at.right() - 1, view.height() - at.bottom() - 1)})
      some_corner_clear = some_corner_clear || covered(QRect(corner, at.size())) == 0;
    if (!some_corner_clear) continue;
    ++clear_cases;
    EXPECT_EQ(covered(at), 0) << "view " << step;
  }
  EXPECT_GT(clear_cases, 0);
}

// Scrolled away from it, the listing stays at the view's left and top, drawn there and answering
// there: a double click on a clause's text sets its break point.
TEST(Navegacion, ListingStaysInView) {
  mundo m;
  m.ventana.show();
  m.ejec.cargar(ancho(60));
  m.zd.programa_return();
  m.canvas->zoom_by(3.0, {0, 0});
  m.canvas->horizontalScrollBar()->setValue(m.canvas->horizontalScrollBar()->minimum());
  m.canvas->verticalScrollBar()->setValue(m.canvas->verticalScrollBar()->minimum());
  EXPECT_TRUE(m.canvas->pinned_shift().isNull());  // where it stands

  m.canvas->horizontalScrollBar()->setValue(m.canvas->horizontalScrollBar()->maximum() / 2);
  m.canvas->verticalScrollBar()->setValue(m.canvas->verticalScrollBar()->maximum());
  const QPointF shift = m.canvas->pinned_shift();
  ASSERT_GT(shift.x(), 0);
  escena::informacion_programa& clausula = *m.recProg.elemento(1);
  const escena::rect texto = m.canvas->scene().bounds_of(m.canvas->scene().at(clausula.texto_id));
  const QPointF o = m.canvas->origin();
  const QPoint at(static_cast<int>((texto.x + shift.x() - o.x() + 6) * m.canvas->zoom()),
                  static_cast<int>((texto.y + shift.y() - o.y() + texto.h / 2) * m.canvas->zoom()));
  ASSERT_TRUE(m.canvas->viewport()->rect().contains(at));
  const QImage view = m.canvas->grab_view();
  int ink = 0;
  for (int x = at.x() - 10; x < at.x() + 40; ++x) ink += view.pixel(x, at.y()) != QColor(Qt::white).rgb();
  EXPECT_GT(ink, 0) << "the clause's text is drawn where the listing stands now";
  QTest::mouseDClick(m.canvas->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_TRUE(clausula.activado);
}

// A listing taller than the view follows the selection: the clause that made the selected node is
// scrolled into view within it and lit, whichever end of the listing it is at.
TEST(Navegacion, ListingFollowsTheSelectedNodesClause) {
  mundo m;
  m.ventana.show();
  m.ejec.cargar(arbol({{.objetivo = {"p(X)"}},
                       {.padre = 1, .factor = -1, .paso_numero = 190, .fin = end_mark::exito},
                       {.padre = 1, .factor = 1, .paso_numero = 2, .fin = end_mark::exito}},
                      hechos(200)));
  m.zd.programa_return();
  for (const int nodo : {2, 3, 2}) {
    ASSERT_TRUE(m.zd.ir_a_nodo(nodo));
    const escena::informacion_programa& clausula = *m.recProg.elemento(m.recArbol.elemento(nodo)->clausula);
    const escena::graphical& texto = m.canvas->scene().at(clausula.texto_id);
    const escena::rect caja = m.canvas->scene().bounds_of(texto);
    ASSERT_GT(m.canvas->scene().bounds_of(m.canvas->scene().at(m.recProg.elemento(200)->texto_id)).bottom() *
                  m.canvas->zoom(),
              m.canvas->viewport()->height());  // taller than the view
    const QPointF at =
        (QPointF(caja.x, caja.y + caja.h / 2) + m.canvas->pinned_shift() - m.canvas->origin()) * m.canvas->zoom();
    EXPECT_TRUE(QRectF(m.canvas->viewport()->rect()).contains(at)) << nodo;
    EXPECT_EQ(texto.colour, escena::color(m.infoCol.colorPasoAPaso)) << nodo;
  }
  EXPECT_NE(m.canvas->scene().at(m.recProg.elemento(2)->texto_id).colour, escena::color(m.infoCol.colorPasoAPaso));
}

// Drawn at once, and left waiting on the scene as a large tree is: a node gone to or found is drawn then.
class GoToANode : public ::testing::TestWithParam<std::size_t> {};

TEST_P(GoToANode, AndFindGoalsInTurnWrappingAround) {
  mundo m;
  m.ventana.show();
  m.zd.set_eager_limit(GetParam());
  m.ejec.cargar(ancho(60));
  m.zd.programa_return();
  EXPECT_EQ(m.canvas->scene().waiting() != nullptr, GetParam() == 0);
  EXPECT_TRUE(m.zd.ir_a_nodo(101));
  EXPECT_EQ(m.zd.seleccionado(), 101);
  EXPECT_TRUE(dentro(caja_de(m, 101), m.canvas->visible_area()));
  EXPECT_FALSE(m.zd.ir_a_nodo(122));
  // From far out, a node gone to is shown at life size.
  m.canvas->fit_all();
  ASSERT_LT(m.canvas->zoom(), 0.5);
  m.canvas->grab_view();
  EXPECT_TRUE(m.zd.ir_a_nodo(3));
  EXPECT_EQ(m.canvas->zoom(), 1.0);
  EXPECT_TRUE(dentro(caja_de(m, 3), m.canvas->visible_area()));

  // q(5) and q(50) ... q(59), in tree order from the selection, then round again.
  m.zd.seleccionar(0);
  std::vector<int> found;
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(m.zd.buscar_siguiente("q(5"));
    found.push_back(m.zd.seleccionado());
    EXPECT_TRUE(dentro(caja_de(m, found.back()), m.canvas->visible_area()));
  }
  EXPECT_EQ(found, (std::vector<int>{12, 102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 12}));
  EXPECT_FALSE(m.zd.buscar_siguiente("zzz"));
  EXPECT_EQ(m.zd.seleccionado(), 12);

  // Only what is drawn is found.
  m.zd.iniciar();
  for (int i = 0; i < 3; ++i) m.zd.paso_a_paso();
  EXPECT_FALSE(m.zd.buscar_siguiente("q(5"));
  EXPECT_FALSE(m.zd.ir_a_nodo(12));
}

INSTANTIATE_TEST_SUITE_P(Navegacion, GoToANode, ::testing::Values(std::size_t{20000}, std::size_t{0}));

// 1 raiz; 2 a with 3 success, 4 b (5 success, 6 failure); 7 c with 8 success.
resolucion::display_tree con_subarbol() {
  return arbol({{.objetivo = {"raiz"}},
                {.padre = 1, .factor = -2, .objetivo = {"a"}, .paso_numero = 1},
                {.padre = 2, .factor = -1, .paso_numero = 2, .fin = end_mark::exito},
                {.padre = 2, .factor = 1, .objetivo = {"b"}, .paso_numero = 1},
                {.padre = 4, .factor = -0.5, .paso_numero = 2, .fin = end_mark::exito},
                {.padre = 4, .factor = 0.5, .objetivo = {"z"}, .paso_numero = 1},
                {.padre = 1, .factor = 2, .objetivo = {"c"}, .paso_numero = 1},
                {.padre = 7, .paso_numero = 2, .fin = end_mark::exito}},
               hechos(2));
}

std::vector<std::string> plegados(const mundo& m) {
  std::vector<std::string> out;
  for (const escena::graphical& g :
       m.graficos([](const escena::graphical& g) { return g.tag_kind == zona_dibujo::collapsed_subtree; }))
    out.emplace_back(g.text());
  return out;
}

TEST(Navegacion, ACollapsedSubtreeIsOneBoxCountingItsNodesAndSuccessesUntilExpanded) {
  mundo m;
  m.ventana.show();
  m.ejec.cargar(con_subarbol());
  m.zd.programa_return();
  std::vector<double> xs;
  for (int k = 1; k <= 8; ++k) xs.push_back(m.recArbol.elemento(k)->coordenada_x);

  EXPECT_FALSE(m.zd.plegar_desplegar(3));  // a leaf
  ASSERT_TRUE(m.zd.plegar_desplegar(2));
  EXPECT_EQ(m.nodos_dibujados(), 4);
  EXPECT_EQ(plegados(m), (std::vector<std::string>{configuracion::formatear(
                             configuracion::idioma::instancia().texto("subarbol_plegado"), {4LL, 2LL})}));
  // Laid out again with node 2 as a leaf: its sibling closes up.
  EXPECT_LT(m.recArbol.elemento(7)->coordenada_x - m.recArbol.elemento(2)->coordenada_x, xs[6] - xs[1]);
  EXPECT_EQ(m.zd.seleccionado(), 2);

  // Stepping passes over the hidden nodes.
  m.zd.iniciar();
  m.zd.paso_a_paso();
  m.zd.paso_a_paso();
  EXPECT_EQ(m.zd.indice(), 7);
  EXPECT_EQ(m.nodos_dibujados(), 3);
  // Going to a hidden node expands what hides it.
  EXPECT_TRUE(m.zd.ir_a_nodo(5));
  EXPECT_TRUE(plegados(m).empty());
  EXPECT_EQ(m.nodos_dibujados(), 7);

  // A double click on the box expands it, and the tree stands as it was built.
  m.zd.programa_return();
  ASSERT_TRUE(m.zd.plegar_desplegar(4));
  auto box = m.graficos([](const escena::graphical& g) { return g.tag_kind == zona_dibujo::collapsed_subtree; });
  ASSERT_EQ(box.size(), 1u);
  const escena::rect r = m.canvas->scene().bounds_of(box[0]);
  QTest::mouseDClick(m.canvas->viewport(), Qt::LeftButton, Qt::NoModifier, en_pantalla(m, r));
  EXPECT_TRUE(plegados(m).empty());
  EXPECT_EQ(m.nodos_dibujados(), 8);
  for (int k = 1; k <= 8; ++k)
    EXPECT_EQ(m.recArbol.elemento(k)->coordenada_x, xs[static_cast<std::size_t>(k - 1)]) << k;
}

// Fitted to the texts, the box stands under its node clear of every other text (the hidden nodes take
// no room: here the box is wider than the subtree it replaces, and the siblings make way for it).
TEST(Navegacion, ACollapsedSubtreeFittedToTheTextsKeepsClearOfTheOtherTexts) {
  mundo m;
  m.infoV.ajuste_textos = true;
  m.ventana.show();
  m.ejec.cargar(con_subarbol());
  m.zd.programa_return();
  ASSERT_TRUE(m.zd.plegar_desplegar(2));
  const escena::escena& s = m.canvas->scene();
  auto texts = m.graficos([](const escena::graphical& g) { return g.kind == escena::graphical_kind::text; });
  auto box = m.graficos([](const escena::graphical& g) { return g.tag_kind == zona_dibujo::collapsed_subtree; });
  ASSERT_EQ(box.size(), 1u);
  const escena::rect b = s.bounds_of(box[0]);
  EXPECT_GT(b.y, caja_de(m, 2).bottom());
  for (const escena::graphical& t : texts) {
    if (t.tag_kind == zona_dibujo::collapsed_subtree) continue;
    const escena::rect r = s.bounds_of(t);
    EXPECT_TRUE(r.right() <= b.x || b.right() <= r.x || r.bottom() <= b.y || b.bottom() <= r.y) << t.text();
  }
}

TEST(Navegacion, HoverSaysWhatADoubleClickOpensAndAClickSelects) {
  mundo m;
  m.ventana.show();
  m.ejec.cargar(arbol({{.objetivo = {"q(Z)"}},
                       {.padre = 1,
                        .factor = -1,
                        .sustitucion = "{Z/a}",
                        .objetivo_padre = "q(Z)",
                        .paso_numero = 1,
                        .fin = end_mark::exito,
                        .respuesta = "{Z/a}"},
                       {.padre = 1, .factor = 1, .objetivo = {"r"}, .paso_numero = 1},
                       {.padre = 3, .paso_numero = 1, .fin = end_mark::exito}},
                      {{1, "q(a)", {}}}));
  m.zd.programa_return();
  m.zd.plegar_desplegar(3);
  auto first = [&](zona_dibujo::tag_kind kind) {
    auto found = m.graficos([kind](const escena::graphical& g) { return g.tag_kind == kind; });
    return en_pantalla(m, m.canvas->scene().bounds_of(found.at(0)));
  };
  const struct {
    QPoint at;
    const char* clave;
  } casos[] = {{first(zona_dibujo::node_text), "doble_clic_objetivo"},
               {first(zona_dibujo::arc_label), "doble_clic_unificacion"},
               {first(zona_dibujo::listing_text), "doble_clic_ruptura"},
               {first(zona_dibujo::collapsed_subtree), "doble_clic_desplegar"}};
  for (const auto& caso : casos) {
    EXPECT_EQ(m.canvas->hover_text_at(caso.at), dibujo::texto(caso.clave)) << caso.clave;
    QTest::mouseMove(m.canvas->viewport(), caso.at);
    EXPECT_EQ(m.canvas->viewport()->cursor().shape(), Qt::PointingHandCursor) << caso.clave;
  }
  const QPoint nothing(m.canvas->viewport()->width() - 5, m.canvas->viewport()->height() - 5);
  EXPECT_TRUE(m.canvas->hover_text_at(nothing).isEmpty());
  QTest::mouseMove(m.canvas->viewport(), nothing);
  EXPECT_NE(m.canvas->viewport()->cursor().shape(), Qt::PointingHandCursor);

  QTest::mouseClick(m.canvas->viewport(), Qt::LeftButton, Qt::NoModifier, en_pantalla(m, caja_de(m, 2)));
  EXPECT_EQ(m.zd.seleccionado(), 2);
  QTest::mouseClick(m.canvas->viewport(), Qt::LeftButton, Qt::NoModifier, nothing);
  EXPECT_EQ(m.zd.seleccionado(), 0);
}

}  // namespace
}  // namespace dibujo::testing
