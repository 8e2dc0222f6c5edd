// The main window: start-up, status line, menu bar, and the single-key commands with their guards.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "dibujo/texto.h"
#include "shell_entorno.h"

namespace {

using interfaz::myapp;
using shell_test::modales;

QString estado_esperado(int nodos, int profundidad, const char* seleccion = "Izqda-Drcha",
                        const char* busqueda = "Arriba-abajo", const char* estado = "Completo") {
  return QStringLiteral(
             "Prg: programa.pl, Obj: objetivo.pl, Est: %1, Nodos: %2, Prof: %3, "
             "R.Sel: %4, R.Búsq: %5, Nivel: 10, Ciclos: No")
      .arg(estado)
      .arg(nodos)
      .arg(profundidad)
      .arg(seleccion)
      .arg(busqueda);
}

TEST(ShellVentana, StartUpBuildsDrawsAndReports) {
  auto app = shell_test::ventana_arrancada();
  EXPECT_EQ(app->windowTitle(), "programa.pl, objetivo.pl - Arbolex 3.2");
  EXPECT_TRUE(app->activacion());
  EXPECT_EQ(app->infoG().numero_nodos, shell_test::nodos_ejemplo);
  EXPECT_EQ(app->zd().indice(), shell_test::nodos_ejemplo);  // the whole tree is drawn
  EXPECT_EQ(app->texto_estado_actual(),
            estado_esperado(shell_test::nodos_ejemplo, shell_test::profundidad_ejemplo));
  EXPECT_TRUE(app->lienzoArbol()->hasFocus() || app->focusWidget() == app->lienzoArbol());
}

TEST(ShellVentana, StartUpFileSetsEditorCycleAndFontSize) {
  shell_test::escribir("arbolex.ini", "idioma(xx).\neditor('my editor -w').\nedInterno(grande).\nciclo(si).\n");
  auto app = shell_test::ventana_arrancada();
  shell_test::escribir("arbolex.ini", "idioma(xx).\n");
  EXPECT_EQ(app->infoG().mi_editor, "my editor -w");
  EXPECT_TRUE(app->infoC().deteccion_ciclos);
  EXPECT_EQ(app->infoV().fuente, 12);
  EXPECT_EQ(app->infoV().fuente_restauracion, 12);
}

// A malformed entry is told once at start; the entries around it stay in force.
TEST(ShellVentana, MalformedStartUpEntryIsToldOnce) {
  shell_test::copiar_ejemplos();
  shell_test::escribir("arbolex.ini", "idioma(xx).\neditor(a, b).\nciclo(si).\n");
  interfaz::myapp app;
  shell_test::escribir("arbolex.ini", "idioma(xx).\n");
  modales respuestas;
  EXPECT_TRUE(app.arrancar());
  EXPECT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_TRUE(app.infoC().deteccion_ciclos);
}

// A tree with error leaves is drawn whole, in the error colour, and then the user is told once.
TEST(ShellVentana, ErrorLeavesAreDrawnThenToldOnce) {
  auto app = shell_test::ventana_arrancada();
  shell_test::escribir("ejemplos/programa.pl", "p(X) :- X > 0.\np(1).\n");
  shell_test::escribir("ejemplos/objetivo.pl", ":- p(Y).\n");
  modales respuestas;
  EXPECT_TRUE(app->reconstruir());
  ASSERT_EQ(respuestas.mensajes().size(), 1);
  // As in Prolog, the error ends the run: p(1) is never tried.
  EXPECT_TRUE(respuestas.mensajes()[0].contains("se detuvo en un error en el nodo 2"));
  EXPECT_EQ(app->zd().indice(), 2);
  EXPECT_EQ(app->infoG().estado, "incompleto");
  EXPECT_TRUE(app->texto_estado_actual().contains("Est: Incompleto (detenido en el error del nodo 2)"))
      << app->texto_estado_actual().toStdString();
  const escena::informacion_arbol& hoja = *app->recArbol().elemento(2);
  EXPECT_EQ(hoja.tipo_nodo, resolucion::tipo_nodo::error);
  EXPECT_EQ(hoja.texto_completo(), "2) Y>0\nerror: la variable Y no tiene valor\ninstantiation_error");
  EXPECT_EQ(hoja.texto_objetivo.color, escena::color(app->infoCol().error));
}

// The memory guard's budget comes from the environment: a bad one is told at start, a good one stops
// the build with the tree so far drawn, and the user is told once the window shows it.
TEST(ShellVentana, MemoryGuardDrawsThePartialTreeThenTells) {
  shell_test::copiar_ejemplos();
  ::setenv("ARBOLEX_MAX_NODES", "abc", 1);
  {
    interfaz::myapp app;
    modales respuestas;
    EXPECT_TRUE(app.arrancar());
    ASSERT_EQ(respuestas.mensajes().size(), 1);
    EXPECT_TRUE(respuestas.mensajes()[0].contains("ARBOLEX_MAX_NODES")) << respuestas.mensajes()[0].toStdString();
    EXPECT_EQ(app.infoG().numero_nodos, shell_test::nodos_ejemplo);
  }
  ::setenv("ARBOLEX_MAX_NODES", "3", 1);
  interfaz::myapp app;
  modales respuestas;
  EXPECT_TRUE(app.arrancar());
  ::unsetenv("ARBOLEX_MAX_NODES");
  EXPECT_TRUE(respuestas.mensajes().isEmpty());  // the first tree's warning waits for the window
  app.avisar_construccion();
  ASSERT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_TRUE(respuestas.mensajes()[0].contains("Gráfico incompleto"));
  EXPECT_GE(app.infoG().numero_nodos, 4);
  EXPECT_LT(app.infoG().numero_nodos, shell_test::nodos_ejemplo);
  EXPECT_EQ(app.zd().indice(), app.infoG().numero_nodos);
  EXPECT_EQ(app.infoG().estado, "incompleto");
}

TEST(ShellVentana, FailedFirstBuildLeavesNoWindowToOpen) {
  QFile::remove(shell_test::trabajo().filePath("ejemplos/objetivo.pl"));
  myapp app;
  modales respuestas;
  EXPECT_FALSE(app.arrancar());
  EXPECT_FALSE(app.activacion());
  ASSERT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_TRUE(respuestas.mensajes()[0].contains("objetivo.pl"));
  EXPECT_TRUE(respuestas.mensajes()[0].contains("Se ha buscado en:"));
}

TEST(ShellVentana, MenuBarTakesItsLabelsFromTheLanguageTable) {
  auto app = shell_test::ventana_arrancada();
  QStringList titulos;
  for (QAction* menu : app->menuBar()->actions()) titulos << menu->text();
  EXPECT_EQ(titulos, (QStringList{"Archivo", "Editar", "Ejecutar", "Configuración", "Ver", "Ayuda"}));
  const QMenu* editar = app->menuBar()->actions()[1]->menu();
  EXPECT_EQ(editar->actions()[0]->text(), "Emacs...");
  EXPECT_EQ(editar->actions()[1]->text(), dibujo::texto("editor_externo_menu"));
  const QMenu* ejecutar = app->menuBar()->actions()[2]->menu();
  EXPECT_EQ(ejecutar->actions().size(), 6);
}

// Restore, from the Run menu or with Home, rebuilds, redraws and rewrites the status line, which
// shows the depth limit and loop detection too.
TEST(ShellVentana, RestoreRewritesTheStatusLine) {
  auto app = shell_test::ventana_arrancada();
  const QString antes = app->texto_estado_actual();
  app->infoC().nivel = 7;
  app->infoC().deteccion_ciclos = true;
  app->infoV().factor_horizontal = 40;
  app->estado();
  EXPECT_TRUE(app->texto_estado_actual().endsWith(", Nivel: 7, Ciclos: Sí"));
  QAction* restaurar = app->menuBar()->actions()[2]->menu()->actions()[5];
  restaurar->trigger();
  EXPECT_FALSE(app->infoC().deteccion_ciclos);
  EXPECT_EQ(app->infoV().factor_horizontal, 18);
  EXPECT_EQ(app->texto_estado_actual(), antes);

  app->infoC().regla_seleccion = resolucion::seleccion::derecha;
  shell_test::pulsar(*app, Qt::Key_Home);
  EXPECT_EQ(app->infoC().regla_seleccion, resolucion::seleccion::izquierda);
  EXPECT_EQ(app->texto_estado_actual(), antes);
  app->infoC().nivel = 3;
  shell_test::pulsar(*app, Qt::Key_Home);
  EXPECT_EQ(app->infoC().nivel, 10);
}

// Every key's setting change; the follow-up is seen through what the drawing area shows.
TEST(ShellVentana, KeysChangeTheirSettings) {
  auto app = shell_test::ventana_arrancada();
  auto& c = app->infoC();
  auto& v = app->infoV();
  struct caso {
    int tecla;
    const char* texto;
    Qt::KeyboardModifiers mods;
    std::function<bool()> cumple;
  };
  const caso casos[] = {
      {Qt::Key_Plus, "+", Qt::NoModifier, [&] { return c.nivel == 11; }},
      {Qt::Key_Minus, "-", Qt::NoModifier, [&] { return c.nivel == 10; }},
      {Qt::Key_Right, "", Qt::NoModifier, [&] { return v.factor_horizontal == 19; }},
      {Qt::Key_Left, "", Qt::NoModifier, [&] { return v.factor_horizontal == 18; }},
      {Qt::Key_Right, "", Qt::ShiftModifier, [&] { return v.desplazamiento_horizontal == 1; }},
      {Qt::Key_Down, "", Qt::NoModifier, [&] { return v.salto_vertical == 13; }},
      {Qt::Key_Up, "", Qt::NoModifier, [&] { return v.salto_vertical == 12; }},
      {Qt::Key_Down, "", Qt::ShiftModifier, [&] { return v.desplazamiento_vertical == 1; }},
      {Qt::Key_Q, "q", Qt::NoModifier, [&] { return c.deteccion_ciclos; }},
      {Qt::Key_R, "r", Qt::NoModifier, [&] { return c.regla_seleccion == resolucion::seleccion::derecha; }},
      {Qt::Key_T, "t", Qt::NoModifier, [&] { return c.regla_seleccion == resolucion::seleccion::indeterminada; }},
      {Qt::Key_E, "e", Qt::NoModifier, [&] { return c.regla_seleccion == resolucion::seleccion::izquierda; }},
      {Qt::Key_F, "f", Qt::NoModifier, [&] { return c.regla_busqueda == resolucion::busqueda::abajo; }},
      {Qt::Key_G, "g", Qt::NoModifier, [&] { return c.regla_busqueda == resolucion::busqueda::indeterminada; }},
      {Qt::Key_D, "d", Qt::NoModifier, [&] { return c.regla_busqueda == resolucion::busqueda::arriba; }},
      {Qt::Key_Z, "z", Qt::NoModifier, [&] { return v.etiqueta_arcos == "umg"; }},
      {Qt::Key_A, "a", Qt::NoModifier, [&] { return v.objetivo_mostrado == "seleccionado"; }},
      {Qt::Key_O, "o", Qt::NoModifier, [&] { return !v.alineacion_objetivos; }},
      {Qt::Key_K, "k", Qt::NoModifier, [&] { return v.fuente == 11; }},
      {Qt::Key_J, "j", Qt::NoModifier, [&] { return v.fuente == 10; }},
      // Upper-case letters are not bound.
      {Qt::Key_Q, "Q", Qt::ShiftModifier, [&] { return c.deteccion_ciclos; }},
  };
  for (const caso& k : casos) {
    shell_test::pulsar(*app, k.tecla, QString::fromUtf8(k.texto), k.mods);
    EXPECT_TRUE(k.cumple()) << "key " << k.texto << " " << k.tecla;
  }
}

// The keys that rebuild read the files again, even when the setting did not change, and rewrite
// the status line; the drawing keys step through the tree.
TEST(ShellVentana, KeyFollowUps) {
  auto app = shell_test::ventana_arrancada();
  const int n = shell_test::nodos_ejemplo;
  shell_test::pulsar(*app, Qt::Key_I, "i");
  EXPECT_EQ(app->zd().indice(), 1);
  shell_test::pulsar(*app, Qt::Key_S, "s");
  EXPECT_EQ(app->zd().indice(), 2);
  shell_test::pulsar(*app, Qt::Key_X, "x");  // up to the success
  EXPECT_EQ(app->recArbol().elemento(app->zd().indice())->tipo_nodo, resolucion::tipo_nodo::exito);
  shell_test::pulsar(*app, Qt::Key_Return);
  EXPECT_EQ(app->zd().indice(), n);
  shell_test::pulsar(*app, Qt::Key_I, "i");
  EXPECT_TRUE(app->texto_estado_actual().contains("Est: Mostrado en parte, Nodos: 1, Prof: 0,"))
      << app->texto_estado_actual().toStdString();
  {
    shell_test::modales respuestas;
    shell_test::pulsar(*app, Qt::Key_Tab);  // no break points: said, and nothing more drawn
    EXPECT_EQ(respuestas.mensajes(), QStringList{"No hay más puntos de parada."});
  }
  EXPECT_EQ(app->zd().indice(), 1);
  shell_test::pulsar(*app, Qt::Key_Return);
  EXPECT_TRUE(app->texto_estado_actual().contains("Est: Completo, Nodos: 7,"));

  // e with the rule already izquierda: the program is read again.
  shell_test::escribir("ejemplos/programa.pl", "conduce(ana).\n");
  shell_test::pulsar(*app, Qt::Key_E, "e");
  EXPECT_EQ(app->infoG().numero_nodos, 2);
  EXPECT_TRUE(app->texto_estado_actual().contains("Nodos: 2,"));

  // Minus at level 1 leaves it there and still rebuilds and rewrites the status line.
  app->infoC().nivel = 1;
  shell_test::escribir("ejemplos/programa.pl", "conduce(ana).\nconduce(luis).\n");
  shell_test::pulsar(*app, Qt::Key_Minus, "-");
  EXPECT_EQ(app->infoC().nivel, 1);
  EXPECT_TRUE(app->texto_estado_actual().contains("Nodos: 3,"));

  // The re-layout keys move the items without building: the left arrow with Shift at offset 0
  // changes nothing and redraws.
  const double x = app->recArbol().elemento(2)->coordenada_x;
  shell_test::pulsar(*app, Qt::Key_Right);
  EXPECT_NE(app->recArbol().elemento(2)->coordenada_x, x);
  shell_test::pulsar(*app, Qt::Key_Left, {}, Qt::ShiftModifier);
  EXPECT_EQ(app->infoV().desplazamiento_horizontal, 0);
  EXPECT_EQ(app->infoV().factor_horizontal, 19);

  // The asterisk opens the Details dialog.
  modales respuestas;
  QString titulo;
  respuestas.luego([&](QWidget* w) {
    titulo = w->windowTitle();
    static_cast<QDialog*>(w)->accept();
  });
  shell_test::pulsar(*app, Qt::Key_Asterisk, "*");
  EXPECT_EQ(titulo, "Details (*)");
}

// While no tree has been built, keys change their settings but only z, a, j, k and o redraw.
TEST(ShellVentana, InactiveWindowChangesSettingsWithoutBuilding) {
  auto app = shell_test::ventana_arrancada();
  app->activacion(false);
  const QString antes = app->texto_estado_actual();
  shell_test::pulsar(*app, Qt::Key_I, "i");
  EXPECT_EQ(app->zd().indice(), shell_test::nodos_ejemplo);
  shell_test::escribir("ejemplos/programa.pl", "conduce(ana).\n");
  shell_test::pulsar(*app, Qt::Key_Plus, "+");
  EXPECT_EQ(app->infoC().nivel, 11);
  EXPECT_EQ(app->infoG().numero_nodos, shell_test::nodos_ejemplo);
  EXPECT_EQ(app->texto_estado_actual(), antes);
  const double x = app->recArbol().elemento(shell_test::nodos_ejemplo)->coordenada_x;
  shell_test::pulsar(*app, Qt::Key_Right);
  EXPECT_EQ(app->recArbol().elemento(shell_test::nodos_ejemplo)->coordenada_x, x);
  shell_test::pulsar(*app, Qt::Key_K, "k");  // unguarded: positions follow the new font size
  EXPECT_EQ(app->infoV().fuente, 11);
  EXPECT_NE(app->recArbol().elemento(shell_test::nodos_ejemplo)->coordenada_x, x);
  modales respuestas;
  shell_test::pulsar(*app, Qt::Key_Asterisk, "*");
  QAction* detalles = app->menuBar()->actions()[0]->menu()->actions()[2];
  detalles->trigger();
  EXPECT_TRUE(respuestas.sin_respuesta().isEmpty());
}

// An error that escapes an event handler is shown and the loop goes on with the next event.
TEST(ShellVentana, AnEscapedErrorIsShownAndTheLoopGoesOn) {
  struct fallido : QObject {
    int vistos = 0;
    bool event(QEvent* e) override {
      if (e->type() != QEvent::User) return QObject::event(e);
      if (++vistos == 1) throw std::runtime_error("broken handler");
      return true;
    }
  } objeto;
  modales respuestas;
  QCoreApplication::postEvent(&objeto, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&objeto, new QEvent(QEvent::User));
  QCoreApplication::sendPostedEvents(&objeto);
  EXPECT_EQ(objeto.vistos, 2);
  ASSERT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_TRUE(respuestas.mensajes()[0].contains("broken handler"));
}

}  // namespace
