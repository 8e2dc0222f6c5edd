// The execution controller: which items a tree gives, their placements, the tree summary and the
// coordinates, and a failed build leaving everything as it was.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTemporaryDir>
#include <fstream>

#include "dibujo_fixture.h"
#include "escena/medida_texto.h"

namespace dibujo::testing {
namespace {

using resolucion::end_mark;
using resolucion::step_kind;
using resolucion::tipo_nodo;

// The root has a goal left but neither an end mark nor children, and that alone makes it a
// failure. Four steps of vertical offset put it at y 20, and its depth counts as 0. Items in the
// stores are numbered from 1.
TEST(Ejecucion, GoalMatchingNoClauseGivesOneFailureAtTheTop) {
  mundo m;
  m.infoV.desplazamiento_vertical = 4;
  m.ejec.cargar(arbol({{.objetivo = {"q"}}}, hechos(1)));
  ASSERT_EQ(m.recArbol.longitud(), 1);
  const escena::informacion_arbol& raiz = *m.recArbol.elemento(1);
  EXPECT_EQ(raiz.tipo_nodo, tipo_nodo::fallo);
  EXPECT_EQ(raiz.coordenada_x, 0.0);
  EXPECT_EQ(raiz.coordenada_y, 20.0);
  EXPECT_EQ(raiz.texto_objetivo.color, escena::color("red"));
  EXPECT_EQ(m.infoG.maxima_profundidad, 0);
  EXPECT_EQ(m.infoG.estado, "completo");
  EXPECT_EQ(m.infoG.numero_nodos, 1);
}

// The factors -0.5 and 0.5 are one unit apart, and a unit is 126 wide at the default settings,
// which gives -63 and 63. The left edge lies 50 further out, at -113.
TEST(Ejecucion, TwoLeafChildrenStandAtPlusMinus63AndTheTreeMovesRightOfTheListing) {
  mundo m;
  m.ejec.cargar(arbol({{.objetivo = {"p(X)"}},
                       {.padre = 1, .factor = -0.5, .paso_numero = 1, .fin = end_mark::exito},
                       {.padre = 1, .factor = 0.5, .objetivo = {"r"}, .paso_numero = 2}},
                      {{1, "p(a)", {}}, {2, "p(X)", {"r", "s(X)"}}}));
  EXPECT_DOUBLE_EQ(m.recArbol.elemento(2)->coordenada_x, -63.0);
  EXPECT_DOUBLE_EQ(m.recArbol.elemento(3)->coordenada_x, 63.0);
  EXPECT_DOUBLE_EQ(m.recArbol.elemento(3)->coordenada_y, 60.0);
  EXPECT_DOUBLE_EQ(m.infoG.maxima_longitud_rama_izquierda, -113.0);
  // Clause 2 has two atoms in its body and gives the widest text of the listing, so measuring it
  // at the starting font of 10 gives the expected width.
  double widest = escena::medir_texto(m.recProg.elemento(2)->texto, 10).w;
  EXPECT_DOUBLE_EQ(m.infoG.maximo_ancho_programa, widest);
  // Moving everything by 113 plus the listing's width brings the left edge from -113 to exactly
  // where the listing ends.
  EXPECT_DOUBLE_EQ(m.infoG.desplazamiento, 113.0 + widest);

  // A 200-pixel listing and no extra offset give 313; the offset adds ten pixels a step.
  m.infoG.maximo_ancho_programa = 200.0;
  m.infoV.desplazamiento_horizontal = 3;
  // parametrizar measures the listing again, so the 200 set above gives way to the real width; the
  // sum is 113, that width, and 3 times 10 for the offset.
  m.ejec.parametrizar();
  EXPECT_DOUBLE_EQ(m.infoG.desplazamiento, 113.0 + widest + 30.0);

  // A bigger font widens the listing and moves the whole tree to the right.
  double before = m.infoG.desplazamiento;
  // The horizontal offset is the same before and after, so the growth can be put down to the font.
  m.infoV.fuente = 14;
  m.ejec.parametrizar();
  EXPECT_GT(m.infoG.desplazamiento, before);
}

TEST(Ejecucion, PlacementsAlternateStartingOppositeTheParent) {
  mundo m;
  // 1 has children 2, 5, 6; 2 has children 3, 4.
  m.ejec.cargar(arbol({{.objetivo = {"a"}},
                       {.padre = 1, .objetivo = {"b"}},
                       {.padre = 2, .fin = end_mark::exito},
                       {.padre = 2, .fin = end_mark::exito},
                       {.padre = 1, .fin = end_mark::exito},
                       {.padre = 1, .fin = end_mark::exito}}));
  std::vector<escena::posicion> got;
  m.recArbol.aplicar([&](const escena::informacion_arbol& i) { got.push_back(i.arriba_o_abajo); });
  using enum escena::posicion;
  // Read by parent: the root is above, so its children 2, 5 and 6 go below, above, below; node 2
  // is below, so its children 3 and 4 go above, below.
  EXPECT_EQ(got, (std::vector<escena::posicion>{arriba, abajo, arriba, abajo, arriba, abajo}));
  // The link is a pointer to the parent's own item in the store, not to a copy, so the addresses
  // must be equal.
  EXPECT_EQ(m.recArbol.elemento(3)->referencia_padre, m.recArbol.elemento(2));
}

// One tree with several kinds of node, to show how paso, paso_numero and marca are shared out
// among clausula, corte and ciclo, and what the summary makes of them.
TEST(Ejecucion, KindsFieldsAndSummary) {
  mundo m;
  m.ejec.cargar(
      arbol({{.objetivo = {"p", "q"}},
             {.padre = 1, .objetivo = {"q"}, .paso_numero = 2},
             {.padre = 2, .objetivo = {}, .paso_numero = 1, .fin = end_mark::tope},
             {.padre = 1,
              .objetivo = {"r"},
              .objetivo_padre = "!",
              .paso = step_kind::ac,
              .paso_numero = 1,
              .fin = end_mark::tope},
             {.padre = 1, .objetivo = {"s"}, .paso_numero = 3, .fin = end_mark::corte, .marca = 1},
             {.padre = 1, .objetivo = {"p", "q"}, .paso_numero = 4, .fin = end_mark::ciclo, .marca = 1}}));
  const escena::informacion_arbol& vacio = *m.recArbol.elemento(3);
  EXPECT_EQ(vacio.tipo_nodo, tipo_nodo::exito) << "a depth-limit leaf with no goal left is a success";
  EXPECT_EQ(vacio.texto_objetivo.color, escena::color("darkGreen"));
  // For a step of kind ac the number goes into corte and clausula stays 0; for the ordinary step
  // of the pruned node below, the number 3 goes into clausula.
  const escena::informacion_arbol& tope = *m.recArbol.elemento(4);
  EXPECT_EQ(tope.tipo_nodo, tipo_nodo::tope);
  EXPECT_EQ(tope.corte, 1);
  EXPECT_EQ(tope.clausula, 0);
  // On a pruned node corte comes from marca, the node it refers to; on the cycle leaf further down
  // the same field ends up in ciclo instead.
  const escena::informacion_arbol& podado = *m.recArbol.elemento(5);
  EXPECT_EQ(podado.tipo_nodo, tipo_nodo::corte);
  EXPECT_EQ(podado.corte, 1);
  EXPECT_EQ(podado.clausula, 3);
  const escena::informacion_arbol& ciclo = *m.recArbol.elemento(6);
  EXPECT_EQ(ciclo.tipo_nodo, tipo_nodo::ciclo);
  EXPECT_EQ(ciclo.ciclo, 1);
  // Node 4 met the limit with r still to solve, which leaves the tree incomplete. Node 3 met it
  // with nothing left and would not do so by itself, as the next test shows.
  EXPECT_EQ(m.infoG.estado, "incompleto");
  EXPECT_EQ(m.infoG.maxima_profundidad, 2);
  EXPECT_EQ(m.infoG.numero_nodos, 6);
}

// The mark tope alone does not decide the status: with no goal left the leaf is turned into a
// success, so nothing remains to be built.
TEST(Ejecucion, DepthLimitLeafWithEmptyGoalLeavesTheTreeComplete) {
  mundo m;
  m.ejec.cargar(arbol({{.objetivo = {"p"}}, {.padre = 1, .paso_numero = 1, .fin = end_mark::tope}}));
  EXPECT_EQ(m.infoG.estado, "completo");
  EXPECT_EQ(m.recArbol.elemento(2)->tipo_nodo, tipo_nodo::exito);
}

// The status says which of the guard's limits stopped the build, and forgets it at the next tree.
TEST(Ejecucion, StoppedBuildKeepsTheLimitForTheStatus) {
  mundo m;
  resolucion::display_tree parado =
      arbol({{.objetivo = {"p"}}, {.padre = 1, .objetivo = {"p"}, .paso_numero = 1, .fin = end_mark::tope}});
  parado.stopped_by = {resolucion::build_limit::byte_budget, std::size_t{900} << 20};
  // The tree is handed over with a move, so parado is not used again; the second cargar, on the
  // same controller, gets a new tree with no limit and must clear the text.
  m.ejec.cargar(std::move(parado));
  EXPECT_EQ(m.infoG.estado, "incompleto");
  EXPECT_EQ(m.infoG.limite, "memoria");
  m.ejec.cargar(arbol({{.objetivo = {"p"}}, {.padre = 1, .paso_numero = 1, .fin = end_mark::exito}}));
  EXPECT_EQ(m.infoG.limite, "");
}

// Goes the whole way from two files on disk to the filled stores, where the tests above hand over
// a ready-made tree.
TEST(Ejecucion, ConstruirFillsTheStoresFromTheFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // before construir reads them. The dynamic declaration makes q known without clauses, so calling
  // it fails instead of raising an error.
  std::ofstream(dir.filePath("programa.pl").toStdString()) << "p(a).\np(X) :- q(X).\n:- dynamic q/1.\n";
  std::ofstream(dir.filePath("objetivo.pl").toStdString()) << ":- p(Y).\n";
  mundo m;
  m.infoG.programa = dir.filePath("programa.pl").toStdString();
  m.infoG.objetivo = dir.filePath("objetivo.pl").toStdString();
  ASSERT_TRUE(m.ejec.construir());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ASSERT_EQ(m.recArbol.longitud(), 3);  // the root, a success by clause 1, a failure by clause 2
  EXPECT_EQ(m.recArbol.elemento(2)->tipo_nodo, tipo_nodo::exito);
  EXPECT_EQ(m.recArbol.elemento(3)->tipo_nodo, tipo_nodo::fallo);
  EXPECT_EQ(m.recArbol.elemento(3)->clausula, 2);
  // The directive counts as an entry of the listing too, after the two clauses. An entry's text
  // begins with its number, and the body of a rule goes on an indented line of its own.
  ASSERT_EQ(m.recProg.longitud(), 3);
  EXPECT_EQ(m.recProg.elemento(2)->texto, "2 p(X):-\n       q(X).");
  EXPECT_EQ(m.infoG.numero_nodos, 3);
  EXPECT_GT(m.infoG.desplazamiento, 0.0);
}

// Built past the error that ends Prolog's run, the nodes after it are faded; the listing warns of
// the calls that nothing defines under their clause.
TEST(Ejecucion, NodesPastTheErrorAreFadedAndUndefinedCallsListed) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // X takes 1, a and 2 in turn. Adding 1 to the atom a is the type error; the branches before and
  // after it succeed, which gives two nodes before the error and two after it, besides the root.
  std::ofstream(dir.filePath("programa.pl").toStdString()) << "p(1).\np(a).\np(2).\nq :- p(X), r(X).\n";
  std::ofstream(dir.filePath("objetivo.pl").toStdString()) << ":- p(X), Y is X + 1.\n";
  mundo m;
  m.infoG.programa = dir.filePath("programa.pl").toStdString();
  m.infoG.objetivo = dir.filePath("objetivo.pl").toStdString();
  // Without this setting the build would stop at the error and there would be no later nodes to
  // fade.
  m.infoC.tras_error = resolucion::tras_error::seguir;
  ASSERT_TRUE(m.ejec.construir());
  ASSERT_EQ(m.recArbol.longitud(), 6);  // the error is node 4: p(2)'s branch, 5 and 6, comes after it
  for (int n = 1; n <= 6; ++n) {
    const escena::informacion_arbol& item = *m.recArbol.elemento(n);
    // The colour an item would have by its kind; the expected colour is this one up to node 4 and
    // its faded form from node 5 on.
    const escena::rgb own = escena::color(item.tipo_nodo == tipo_nodo::exito   ? m.infoCol.exito
                                          : item.tipo_nodo == tipo_nodo::error ? m.infoCol.error
                                                                               : m.infoCol.nodo);
    EXPECT_EQ(item.texto_objetivo.color, n > 4 ? escena::faded(own) : own) << n;
    EXPECT_EQ(item.unreached, n > 4) << n;  // its arc's label too
  }
  // The goal never calls q, so the warning about r/1 comes from looking through the program, not
  // from running it. It stands with clause 4, where the call is, and clause 1 has none.
  EXPECT_EQ(m.recProg.elemento(4)->warning, "   ¡sin definir: r/1!");
  EXPECT_EQ(m.recProg.elemento(1)->warning, "");
  // The tree stands clear of the warning as of every listing line.
  EXPECT_GE(m.infoG.maximo_ancho_programa, escena::medir_texto(m.recProg.elemento(4)->warning, m.infoV.fuente).w);
}

// A good tree is loaded and drawn first, so that there is something to lose. Afterwards the
// stores, the summary and the drawn texts are compared with what they were before the failed
// build.
TEST(Ejecucion, FailedBuildReportsAndLeavesStoresSettingsAndDrawingAsTheyWere) {
  mundo m;
  m.ejec.cargar(arbol({{.objetivo = {"p"}}, {.padre = 1, .paso_numero = 1, .fin = end_mark::exito}}, hechos(2)));
  m.zd.programa_return();
  std::vector<std::string> drawn = m.textos();
  double desplazamiento = m.infoG.desplazamiento;
  m.infoG.objetivo = "/nonexistent/goal.pl";
  m.infoG.programa = "/nonexistent/program.pl";

  QString shown;
  // Set up before construir because a modal box holds up the call that opens it, so its text has
  // to be taken while construir is still running.
  al_abrirse_modal([&](QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) shown = box->text();
  });
  EXPECT_FALSE(m.ejec.construir());
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor is gone";
  EXPECT_EQ(m.recArbol.longitud(), 2);
  EXPECT_EQ(m.recProg.longitud(), 2);
  EXPECT_EQ(m.infoG.numero_nodos, 2);
  // Compared exactly, not within a tolerance: the value must be the one left from before, with no
  // new measuring.
  EXPECT_EQ(m.infoG.desplazamiento, desplazamiento);
  EXPECT_EQ(m.textos(), drawn);
}

}  // namespace
}  // namespace dibujo::testing
