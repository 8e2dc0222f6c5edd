// Everyday use of the main window: the language menu, the files named on the command line, dropped
// or picked from the recent pairs, the output panel, and full-screen state.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "dibujo/texto.h"
#include "interfaz/ayuda_teclas.h"
#include "interfaz/campos_ficheros.h"
#include "interfaz/consultar.h"
#include "interfaz/ficheros_nombrados.h"
#include "interfaz/panel_salida.h"
#include "interfaz/traducciones_qt.h"
#include "shell_entorno.h"

namespace {

using shell_test::modales;

// `menu` is the position in the menu bar, 0 being the first, and `titulo` must equal the action's
// text exactly. A miss records a failure without stopping the test, so callers check for null
// before using the result.
QMenu* submenu(interfaz::myapp& app, int menu, const QString& titulo) {
  for (QAction* a : app.menuBar()->actions()[menu]->menu()->actions())
    if (a->menu() != nullptr && a->text() == titulo) return a->menu();
  ADD_FAILURE() << "no submenu " << titulo.toStdString();
  return nullptr;
}

QStringList textos(const QMenu& menu) {
  QStringList out;
  for (QAction* a : menu.actions()) out << a->text();
  return out;
}

// Picking a language changes every text at once (menus, output panel, status line, node texts,
// dialogs made afterwards) and remembers the choice in the user's own arbolex.ini.
TEST(ShellUso, LanguageMenuSwitchesEverythingAtOnceAndKeepsTheChoice) {
  QFile ingles(QStringLiteral(ARBOLEX_SOURCE_DIR "/lenguaje/en.lng"));
  ASSERT_TRUE(ingles.open(QIODevice::ReadOnly));
  shell_test::escribir("lenguaje/en.lng", ingles.readAll());
  shell_test::escribir("arbolex.ini", "% mine\nidioma(xx).\nciclo(no).\n");
  auto app = shell_test::ventana_arrancada();
  // The text of the success node.
  auto exito = [&app] {
    for (long long k = 1; k <= app->recArbol().longitud(); ++k)
      if (app->recArbol().elemento(k)->tipo_nodo == resolucion::tipo_nodo::exito)
        return app->recArbol().elemento(k)->texto_completo();
    return std::string();
  };

  QMenu* idiomas = submenu(*app, 3, dibujo::texto("idioma_menu"));
  ASSERT_NE(idiomas, nullptr);
  EXPECT_EQ(textos(*idiomas), (QStringList{"English", "Español"}));
  EXPECT_TRUE(idiomas->actions()[1]->isChecked());
  idiomas->actions()[0]->trigger();
  QCoreApplication::processEvents();

  QStringList titulos;
  for (QAction* menu : app->menuBar()->actions()) titulos << menu->text();
  EXPECT_EQ(titulos, (QStringList{"File", "Edit", "Run", "Settings", "View", "Help"}));
  EXPECT_EQ(app->salida().windowTitle(), "Output");
  EXPECT_TRUE(
      app->texto_estado_actual().startsWith("Prg: programa.pl, Goal: objetivo.pl, State: Complete, Nodes: 7,"));
  EXPECT_TRUE(app->texto_estado_actual().endsWith(", Depth limit: 10, Loops: No"));
  EXPECT_EQ(exito(), "6. success\n{Q/luis}");
  EXPECT_TRUE(interfaz::ayuda_teclas(*app).lineas().contains("Font size (j k)"));
  // The working directory's file may be an exercise folder's: it stays as it was, and the choice is
  // kept in the user's own file, where it wins at the next start.
  EXPECT_EQ(shell_test::leer(shell_test::trabajo().filePath("arbolex.ini")), "% mine\nidioma(xx).\nciclo(no).\n");
  const QString propio = qEnvironmentVariable("XDG_CONFIG_HOME") + "/arbolex/arbolex.ini";
  EXPECT_EQ(shell_test::leer(propio), "idioma(en).\n");
  EXPECT_EQ(configuracion::idioma::codigo_de_arranque(), "en");

  ASSERT_TRUE(app->cambiar_idioma("xx"));
  EXPECT_EQ(dibujo::texto("nivel"), "Depth (-+)");
  EXPECT_EQ(exito(), "6. éxito\n{Q/luis}");
  EXPECT_EQ(shell_test::leer(propio), "idioma(xx).\n");
  QFile::remove(propio);
  shell_test::escribir("arbolex.ini", "idioma(xx).\n");
  QFile::remove(shell_test::trabajo().filePath("lenguaje/en.lng"));
}

// Qt's own texts follow the program's language, from the Qt installation's translations.
TEST(ShellUso, QtTextsFollowTheLanguage) {
  const auto cancelar = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  if (!interfaz::usar_traducciones_qt("es")) GTEST_SKIP() << "Qt's translations are not installed";
  EXPECT_EQ(cancelar(), "Cancelar");
  EXPECT_FALSE(interfaz::usar_traducciones_qt("xx"));  // none for it: the Spanish ones are gone too
  EXPECT_EQ(cancelar(), "Cancel");
  interfaz::usar_traducciones_qt("es");
  EXPECT_TRUE(interfaz::usar_traducciones_qt("en"));
  EXPECT_EQ(cancelar(), "Cancel");
}

TEST(ShellUso, NamedFiles) {
  shell_test::escribir("otros/p.pl", "p(1).\n");
  shell_test::escribir("otros/p_objetivo.pl", ":- p(X).\n");
  shell_test::escribir("solo/q.pl", "q.\n");
  const QString p = shell_test::trabajo().filePath("otros/p.pl");
  const QString p_objetivo = shell_test::trabajo().filePath("otros/p_objetivo.pl");
  EXPECT_TRUE(interfaz::es_fichero_objetivo(p_objetivo));
  EXPECT_FALSE(interfaz::es_fichero_objetivo(p));
  EXPECT_EQ(interfaz::objetivo_para(p, "actual.pl"), p_objetivo);
  EXPECT_EQ(interfaz::objetivo_para(shell_test::trabajo().filePath("otros/p"), "actual.pl"), p_objetivo);
  // No goal file lies beside q.pl yet, so the second argument comes back. This check must precede
  // the writing of solo/objetivo.pl, which then takes the place of that fallback.
  EXPECT_EQ(interfaz::objetivo_para(shell_test::trabajo().filePath("solo/q.pl"), "actual.pl"), "actual.pl");
  shell_test::escribir("solo/objetivo.pl", ":- q.\n");
  EXPECT_EQ(interfaz::objetivo_para(shell_test::trabajo().filePath("solo/q.pl"), "actual.pl"),
            shell_test::trabajo().filePath("solo/objetivo.pl"));

  struct caso {
    QStringList argumentos;
    bool valida;
    QString programa, objetivo;  // empty: none named
  };
  // No arguments is a valid order that names nothing. One program brings the goal file found
  // beside it, two names are taken as given although neither file exists, and three names or an
  // option make the order invalid.
  const caso casos[] = {
      {{}, true, "", ""},
      {{p}, true, p, p_objetivo},
      {{"a.pl", "b.pl"}, true, "a.pl", "b.pl"},
      {{"a.pl", "b.pl", "c.pl"}, false, "", ""},
      {{"--help"}, false, "", ""},
  };
  for (const caso& c : casos) {
    const interfaz::orden orden = interfaz::leer_orden(c.argumentos, "actual.pl");
    EXPECT_EQ(orden.valida, c.valida) << c.argumentos.join(' ').toStdString();
    // An empty `programa` in the table means that the optional must hold no pair, whether the
    // order is valid or not.
    EXPECT_EQ(orden.nombrados.has_value(), !c.programa.isEmpty()) << c.argumentos.join(' ').toStdString();
    if (orden.nombrados) {
      EXPECT_EQ(orden.nombrados->programa, c.programa);
      EXPECT_EQ(orden.nombrados->objetivo, c.objetivo);
    }
  }
}

// The first tree is that of the files named; when they fail, the examples'.
TEST(ShellUso, StartsOnTheNamedFilesAndKeepsThemWhenTheyFail) {
  shell_test::copiar_ejemplos();
  shell_test::escribir("otros/p.pl", "p(1).\np(2).\n");
  shell_test::escribir("otros/p_objetivo.pl", ":- p(X).\n");
  const QString p = shell_test::trabajo().filePath("otros/p.pl");
  {
    interfaz::myapp app;
    EXPECT_TRUE(app.arrancar(interfaz::ficheros{p, interfaz::objetivo_para(p, "")}));
    EXPECT_EQ(app.infoG().numero_nodos, 3);
    EXPECT_EQ(app.windowTitle(), "p.pl, p_objetivo.pl - Arbolex 3.2");
  }
  // Files that do not build are said to and stay the user's: no other program takes their place,
  // and Consult offers them again, to build once mended.
  shell_test::escribir("otros/mal.pl", "p(1).\np(2\n");
  const QString mal = shell_test::trabajo().filePath("otros/mal.pl");
  const QString objetivo = shell_test::trabajo().filePath("otros/p_objetivo.pl");
  for (const auto& [programa, mensaje] : {std::pair{QString("no_such.pl"), QString("no_such.pl")},
                                          std::pair{mal, QString("Error de sintaxis en ")}}) {
    interfaz::myapp app;
    modales respuestas;
    EXPECT_TRUE(app.arrancar(interfaz::ficheros{programa, objetivo}));
    ASSERT_EQ(respuestas.mensajes().size(), 1);
    EXPECT_TRUE(respuestas.mensajes()[0].contains(mensaje)) << respuestas.mensajes()[0].toStdString();
    EXPECT_EQ(app.infoG().programa, programa.toStdString());
    EXPECT_EQ(app.infoG().objetivo, objetivo.toStdString());
    EXPECT_EQ(app.windowTitle(), QFileInfo(programa).fileName() + ", p_objetivo.pl - Arbolex 3.2");
    EXPECT_EQ(app.recArbol().longitud(), 0);
    EXPECT_FALSE(app.activacion());
  }
  interfaz::myapp app;
  modales respuestas;
  ASSERT_TRUE(app.arrancar(interfaz::ficheros{mal, objetivo}));
  shell_test::escribir("otros/mal.pl", "p(1).\np(2).\n");
  interfaz::consultar dialogo(app, app.infoG());
  EXPECT_EQ(dialogo.campos().programa()->text(), mal);
  dialogo.completar(false);
  EXPECT_EQ(app.infoG().numero_nodos, 3);
  EXPECT_TRUE(app.activacion());
}

// A dropped goal file replaces the goal, a dropped program the program and its goal; a program with a
// syntax error is shown as far as it reads, its file in force to be mended.
TEST(ShellUso, DroppedFilesAreConsulted) {
  auto app = shell_test::ventana_arrancada();
  const QString programa = shell_test::escribir("soltados/p.pl", "p(1).\np(2).\n");
  const QString objetivo = shell_test::escribir("soltados/p_objetivo.pl", ":- p(X).\n");
  const QString otro_objetivo = shell_test::escribir("soltados/uno.pl", ":- p(1).\n");
  const QString roto = shell_test::escribir("soltados/roto.pl", "p(.\n");

  EXPECT_TRUE(app->acceptDrops());
  app->soltar({programa});
  EXPECT_EQ(app->infoG().programa, programa.toStdString());
  EXPECT_EQ(app->infoG().objetivo, objetivo.toStdString());
  EXPECT_EQ(app->infoG().numero_nodos, 3);
  app->soltar({otro_objetivo, shell_test::trabajo().filePath("notas.txt")});
  EXPECT_EQ(app->infoG().objetivo, otro_objetivo.toStdString());
  EXPECT_EQ(app->infoG().numero_nodos, 2);
  modales respuestas;
  EXPECT_FALSE(app->soltar({shell_test::trabajo().filePath("notas.txt")}));
  app->soltar({roto});
  EXPECT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_EQ(app->infoG().programa, roto.toStdString());
  EXPECT_EQ(app->infoG().numero_nodos, 0);
}

// A named pipe given as the program is refused at once with a message naming it; the files in force
// stay.
TEST(ShellUso, APipeAsProgramIsRefusedAtOnce) {
  auto app = shell_test::ventana_arrancada();
  const QString tubo = shell_test::trabajo().filePath("tubo.pl");
  ASSERT_EQ(::mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
  modales respuestas;
  EXPECT_FALSE(app->consultar_ficheros({tubo, QString::fromStdString(app->infoG().objetivo)}));
  ASSERT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_EQ(
      respuestas.mensajes()[0],
      tubo + " no es un fichero normal (es una tubería, un dispositivo, una carpeta o un socket): no se lee.");
  EXPECT_EQ(app->infoG().numero_nodos, shell_test::nodos_ejemplo);
  QFile::remove(tubo);
}

// The Archivo menu lists the pairs built last, newest first, and picking one builds it again.
TEST(ShellUso, RecentPairs) {
  auto app = shell_test::ventana_arrancada();
  const QString ejemplo = QFileInfo(QString::fromStdString(app->infoG().programa)).absoluteFilePath();
  const QString corto = shell_test::escribir("recientes/corto.pl", "conduce(ana).\n");
  ASSERT_TRUE(app->consultar_ficheros({corto, QString::fromStdString(app->infoG().objetivo)}));
  const auto pares = app->pares_recientes().lista();
  ASSERT_GE(pares.size(), 2u);
  EXPECT_EQ(pares[0].programa, corto);
  EXPECT_EQ(pares[1].programa, ejemplo);

  QMenu* recientes = submenu(*app, 0, dibujo::texto("recientes_menu"));
  ASSERT_NE(recientes, nullptr);
  emit recientes->aboutToShow();
  ASSERT_GE(recientes->actions().size(), 2);
  EXPECT_EQ(recientes->actions()[0]->text(), "&1 corto.pl, objetivo.pl");
  recientes->actions()[1]->trigger();
  EXPECT_EQ(app->infoG().numero_nodos, shell_test::nodos_ejemplo);
  EXPECT_EQ(app->pares_recientes().lista()[0].programa, ejemplo);

  for (int i = 0; i < interfaz::recientes::maximo + 2; ++i)
    app->pares_recientes().anadir(QStringLiteral("p%1.pl").arg(i), "o.pl");
  EXPECT_EQ(app->pares_recientes().lista().size(), static_cast<std::size_t>(interfaz::recientes::maximo));
}

TEST(ShellUso, OutputLinesWithTheirNodes) {
  const std::vector<resolucion::printed_text> piezas = {{2, "1"},    {3, " "}, {4, "f(a)\n"}, {5, "\n"},
                                                        {7, "x\ny"}, {8, "z"}, {8, "\n"},     {9, "fin"}};
  std::vector<std::string> lineas;
  for (const interfaz::linea_salida& l : interfaz::lineas_salida(piezas)) {
    std::string nodos;
    for (int n : l.nodos) nodos += std::to_string(n) + " ";
    lineas.push_back(nodos + "| " + l.texto.toStdString());
  }
  EXPECT_EQ(lineas, (std::vector<std::string>{"2 3 4 | 1 f(a)", "5 | ", "7 | x", "7 8 | yz", "9 | fin"}));
}

// The panel shows what the last build printed, once, and opens when something was printed.
TEST(ShellUso, OutputPanelShowsTheLastBuild) {
  auto app = shell_test::ventana_arrancada();
  EXPECT_TRUE(app->salida().isHidden());
  shell_test::escribir("salida/p.pl", "p(1).\np(2).\n");
  shell_test::escribir("salida/p_objetivo.pl", ":- p(X), write(X), nl.\n");
  const QString programa = shell_test::trabajo().filePath("salida/p.pl");
  ASSERT_TRUE(app->consultar_ficheros({programa, interfaz::objetivo_para(programa, "")}));
  // The reference is kept across the builds below, so `filas` reads the rows as they stand at each
  // call.
  const interfaz::modelo_salida& modelo = app->salida().modelo();
  auto filas = [&] {
    QStringList out;
    for (int r = 0; r < modelo.rowCount(); ++r)
      out << modelo.data(modelo.index(r, 0), Qt::DisplayRole).toString() + ": " +
                 modelo.data(modelo.index(r, 1), Qt::DisplayRole).toString();
    return out;
  };
  // Each solution prints from two nodes: for the first, write runs at node 2 and nl at node 3;
  // node 4 is its success, and the second solution prints from nodes 5 and 6.
  EXPECT_EQ(filas(), (QStringList{"2, 3: 1", "5, 6: 2"}));
  // The main window is never shown, so `isVisible()` would be false in either case; `isHidden()`
  // tells the panel's own state.
  EXPECT_FALSE(app->salida().isHidden());
  shell_test::pulsar(*app, Qt::Key_Plus, "+");
  EXPECT_EQ(filas().size(), 2);  // rebuilt: the same two lines, not four
  shell_test::copiar_ejemplos();
  ASSERT_TRUE(app->consultar_ficheros({"ejemplos/programa.pl", "ejemplos/objetivo.pl"}));
  // The example program prints nothing, so its build must clear the rows of the one before.
  EXPECT_TRUE(filas().isEmpty());
}

// F11 switches between full-screen state and the window, wherever the focus is.
TEST(ShellUso, F11TogglesFullScreen) {
  auto app = shell_test::ventana_arrancada();
  app->show();
  QAction* f11 = nullptr;
  // Looks among the actions added to the window itself, not those reachable only through a menu,
  // and finds the right one by its shortcut so that no label or position matters.
  for (QAction* a : app->actions())
    if (a->shortcut() == QKeySequence(Qt::Key_F11)) f11 = a;
  ASSERT_NE(f11, nullptr);
  EXPECT_FALSE(app->isFullScreen());
  f11->trigger();
  EXPECT_TRUE(app->isFullScreen());
  f11->trigger();
  EXPECT_FALSE(app->isFullScreen());
  app->hide();
}

}  // namespace
