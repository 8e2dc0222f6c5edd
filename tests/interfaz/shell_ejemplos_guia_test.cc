// The Archivo menu's examples and the Ayuda menu's guide.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>

#include "dibujo/texto.h"
#include "shell_entorno.h"

namespace {

using shell_test::modales;

// The action labelled `etiqueta` in the menu bar's menu number `menu`.
QAction* accion(interfaz::myapp& app, int menu, const QString& etiqueta) {
  // The label must match exactly, including any dots or ampersand. A miss fails the test and gives
  // null, so callers that go on must check the result.
  for (QAction* a : app.menuBar()->actions()[menu]->menu()->actions())
    if (a->text() == etiqueta) return a;
  ADD_FAILURE() << "no item " << etiqueta.toStdString();
  return nullptr;
}

TEST(ShellEjemplos, EachExampleOfTheFolderOpensFromTheFileMenu) {
  // The text after "% es: " names the example: the part before the second colon becomes its label,
  // the whole of it the tooltip.
  shell_test::escribir("ejemplos/uno.pl", "% es: Uno solo: un hecho.\nuno.\n");
  shell_test::escribir("ejemplos/uno_objetivo.pl", ":- uno.\n");
  // This clause cannot be parsed, and with no comment line to take a title from, the menu shows
  // the bare file name.
  shell_test::escribir("ejemplos/roto.pl", "roto(.\n");
  shell_test::escribir("ejemplos/roto_objetivo.pl", ":- roto.\n");
  auto app = shell_test::ventana_arrancada();
  QMenu* ejemplos = accion(*app, 0, dibujo::texto("ejemplos_menu"))->menu();
  ASSERT_NE(ejemplos, nullptr);
  QStringList titulos;
  for (QAction* a : ejemplos->actions()) titulos << a->text();
  // The first entry comes from the example files that ventana_arrancada copies in. The indexes 1
  // and 2 used below rely on this order.
  EXPECT_EQ(titulos, (QStringList{"Coches y conductores, con corte", "roto", "Uno solo"}));
  EXPECT_EQ(ejemplos->actions()[2]->toolTip(), "Uno solo: un hecho.");

  ejemplos->actions()[2]->trigger();
  EXPECT_EQ(app->infoG().programa, "ejemplos/uno.pl");
  EXPECT_EQ(app->infoG().objetivo, "ejemplos/uno_objetivo.pl");
  // The goal uno at the root and the success reached through the single fact.
  EXPECT_EQ(app->infoG().numero_nodos, 2);
  const QString estado = app->texto_estado_actual();
  EXPECT_TRUE(estado.startsWith("Prg: uno.pl, Obj: uno_objetivo.pl")) << estado.toStdString();

  // One that does not build is reported, and the files in force stay those of the drawing.
  modales respuestas;
  // The message box holds trigger() until it is answered, so respuestas has to exist by now: its
  // timer accepts the box and keeps the text.
  ejemplos->actions()[1]->trigger();
  EXPECT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_EQ(app->infoG().programa, "ejemplos/uno.pl");
  EXPECT_EQ(app->texto_estado_actual(), estado);

  // The whole run shares one working directory, and ventana_arrancada rewrites only its own two
  // files, so these would show up in later menus.
  for (const char* nombre : {"uno.pl", "uno_objetivo.pl", "roto.pl", "roto_objetivo.pl"})
    QFile::remove(shell_test::trabajo().filePath(QStringLiteral("ejemplos/") + nombre));
}

TEST(ShellGuia, OpensOnceInItsOwnWindowOrSaysWhereItWasSought) {
  auto app = shell_test::ventana_arrancada();
  QAction* guia = accion(*app, 5, dibujo::texto("guia_menu"));
  ASSERT_NE(guia, nullptr);

  modales respuestas;
  // No guide has been written yet, so this takes the failure path.
  guia->trigger();
  ASSERT_EQ(respuestas.mensajes().size(), 1);
  EXPECT_TRUE(respuestas.mensajes()[0].contains("docs/guia.md")) << respuestas.mensajes()[0].toStdString();
  EXPECT_TRUE(respuestas.mensajes()[0].contains("Se ha buscado en:"));
  EXPECT_EQ(app->findChild<QTextBrowser*>(), nullptr);

  // The texts are in the language "xx", which has no guide of its own: the Spanish one is shown.
  shell_test::escribir("docs/guia.md", "# Guía de prueba\n\nTexto.\n");
  guia->trigger();
  // The second trigger must not add another browser, which the count below checks.
  guia->trigger();
  const auto abiertas = app->findChildren<QTextBrowser*>();
  ASSERT_EQ(abiertas.size(), 1);
  // The browser is found among the main window's descendants, yet its top-level widget is a
  // different one.
  QWidget* ventana = abiertas[0]->window();
  EXPECT_NE(ventana, app.get());
  EXPECT_TRUE(abiertas[0]->toPlainText().startsWith("Guía de prueba")) << abiertas[0]->toPlainText().toStdString();
  EXPECT_EQ(ventana->windowTitle(), "Guía de uso");

  // It closes without a window manager: its button, Escape, Ctrl+W.
  QPointer<QWidget> abierta = ventana;
  ASSERT_NE(ventana->findChild<QDialogButtonBox*>(), nullptr);
  ventana->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
  // A QPointer turns null only when its widget is destroyed, so merely hiding the window would
  // time out here.
  EXPECT_TRUE(shell_test::esperar([&] { return abierta.isNull(); }));
  for (const QKeySequence& tecla : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    guia->trigger();
    abierta = app->findChild<QTextBrowser*>()->window();
    QShortcut* atajo = nullptr;
    for (QShortcut* s : abierta->findChildren<QShortcut*>())
      if (s->key() == tecla) atajo = s;
    ASSERT_NE(atajo, nullptr) << tecla.toString().toStdString();
    // Emitting the signal runs what is connected to the shortcut without depending on keyboard
    // focus; the key itself was matched above.
    emit atajo->activated();
    EXPECT_TRUE(shell_test::esperar([&] { return abierta.isNull(); })) << tecla.toString().toStdString();
  }

  // Both guides now exist, and the one for the language in use must win over guia.md.
  shell_test::escribir("docs/guia.xx.md", "# Guide in xx\n");
  guia->trigger();
  ASSERT_NE(app->findChild<QTextBrowser*>(), nullptr);
  EXPECT_TRUE(app->findChild<QTextBrowser*>()->toPlainText().startsWith("Guide in xx"));
  QDir(shell_test::trabajo().filePath("docs")).removeRecursively();
}

}  // namespace
