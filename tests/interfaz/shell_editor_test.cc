// The external editor: run on the file's path as one argument, never through a shell, without
// blocking the window; its end and every save rebuild; a failure is reported with the way to choose
// another editor; the default command of the platform.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "configuracion/permisos_ordenes.h"
#include "dibujo/texto.h"
#include "interfaz/editor_externo.h"
#include "shell_entorno.h"

namespace {

using shell_test::modales;

// A stand-in editor: records its arguments one per line, appends a fact to the file it is given,
// waits (while the file `sigue` exists) and ends with the status it was told.
QString editor_falso(int estado) {
  const QString ruta =
      shell_test::escribir(QStringLiteral("editor_%1.sh").arg(estado),
                           QStringLiteral("#!/bin/sh\n"
                                          "d=\"$(dirname \"$0\")\"\n"
                                          "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$d/argumentos\"; done\n"
                                          "for a; do f=\"$a\"; done\n"
                                          "printf 'conduce(pepe).\\n' >> \"$f\"\n"
                                          "while [ -e \"$d/sigue\" ]; do sleep 0.05; done\n"
                                          "exit %1\n")
                               .arg(estado)
                               .toUtf8());
  QFile::setPermissions(ruta, QFile::permissions(ruta) | QFile::ExeOwner);
  return ruta;
}

QString argumentos() {
  const QString ruta = shell_test::trabajo().filePath("argumentos");
  const QString texto = QString::fromUtf8(shell_test::leer(ruta));
  QFile::remove(ruta);
  return texto;
}

// The window stays live while the editor runs; a save rebuilds at once, the editor's end again, and
// both keep what was shown and rewrite the status line.
TEST(ShellEditor, TheWindowStaysLiveAndEverySaveRebuilds) {
  auto app = shell_test::ventana_arrancada();
  app->infoG().mi_editor = (editor_falso(0) + " -w").toStdString();
  app->zd().iniciar();
  app->zd().paso_a_paso();
  const QString sigue = shell_test::escribir("sigue", "");
  modales respuestas;
  app->editar_programa();
  // The fact appended by the editor is read while it is still open.
  ASSERT_TRUE(shell_test::esperar([&] { return app->infoG().numero_nodos == shell_test::nodos_ejemplo + 1; }));
  EXPECT_EQ(app->zd().indice(), 2);
  EXPECT_TRUE(app->texto_estado_actual().contains(QStringLiteral("Nodos: 2,")));  // as many as are shown
  shell_test::pulsar(*app, Qt::Key_S, "s");                                       // keys work meanwhile
  EXPECT_EQ(app->zd().indice(), 3);

  shell_test::escribir("ejemplos/programa.pl", "conduce(ana).\n");
  QFile::remove(sigue);
  ASSERT_TRUE(shell_test::esperar([&] { return app->infoG().numero_nodos == 2; }));
  EXPECT_TRUE(respuestas.mensajes().isEmpty()) << respuestas.mensajes().join("|").toStdString();
  EXPECT_EQ(argumentos(), "-w\n" + QString::fromStdString(app->infoG().programa) + "\n");
}

TEST(ShellEditor, FailureIsReportedWithTheWayToChooseAnother) {
  auto app = shell_test::ventana_arrancada();
  struct caso {
    QString orden;
    QString dice;
  };
  for (const caso& c : {caso{editor_falso(3), QStringLiteral("ha terminado con el estado 3")},
                        caso{QStringLiteral("/no/such/editor"),
                             QStringLiteral("No se ha podido ejecutar el editor /no/such/editor")}}) {
    app->infoG().mi_editor = c.orden.toStdString();
    modales respuestas;
    app->editar_objetivo();
    ASSERT_TRUE(shell_test::esperar([&] { return !respuestas.mensajes().isEmpty(); })) << c.orden.toStdString();
    EXPECT_TRUE(respuestas.mensajes()[0].contains(c.dice)) << respuestas.mensajes()[0].toStdString();
    EXPECT_TRUE(respuestas.mensajes()[0].contains("editor('orden') en arbolex.ini"));
  }
  argumentos();
}

TEST(ShellEditor, APathWithQuotesAndCommandsIsOneArgument) {
  const QString ruta = shell_test::escribir("it's \"$(touch hacked)\" `touch hacked`.pl", "a.\n");
  int cambios = 0;
  interfaz::sesion_editor sesion([&](const QString&) { ++cambios; },
                                 [](const QString& m) { ADD_FAILURE() << m.toStdString(); });
  ASSERT_TRUE(sesion.editar(editor_falso(0), ruta));
  ASSERT_TRUE(shell_test::esperar([&] { return cambios > 0 && !sesion.abierta(); }));
  EXPECT_EQ(argumentos(), ruta + "\n");
  EXPECT_FALSE(QFile::exists(shell_test::trabajo().filePath("hacked")));
  EXPECT_FALSE(QFile::exists("hacked"));
}

// With no editor set: a terminal editor ($VISUAL, then $EDITOR) in a terminal emulator, else the
// desktop's own opener.
TEST(ShellEditor, DefaultCommandOfThePlatform) {
  QTemporaryDir bin;
  QFile terminal(bin.filePath("xterm"));
  ASSERT_TRUE(terminal.open(QIODevice::WriteOnly));
  terminal.write("#!/bin/sh\n");
  terminal.close();
  terminal.setPermissions(terminal.permissions() | QFile::ExeOwner);
  QProcessEnvironment entorno;
  entorno.insert("PATH", bin.path());
  auto orden = [&] {
    const interfaz::orden_editor o = interfaz::orden_para("", "/tmp/p.pl", entorno);
    return (QStringList{o.programa} + o.argumentos).join(' ');
  };
  EXPECT_EQ(orden(), "xdg-open /tmp/p.pl");
  entorno.insert("EDITOR", "nano -w");
  EXPECT_EQ(orden(), bin.filePath("xterm") + " -e nano -w /tmp/p.pl");
  entorno.insert("VISUAL", "vim");
  EXPECT_EQ(orden(), bin.filePath("xterm") + " -e vim /tmp/p.pl");
  entorno.insert("PATH", "/no/such/folder");
  EXPECT_EQ(orden(), "xdg-open /tmp/p.pl");
  const interfaz::orden_editor propio = interfaz::orden_para("\"my ed\" -x", "/tmp/p.pl", entorno);
  EXPECT_EQ(propio.programa, "my ed");
  EXPECT_EQ(propio.argumentos, (QStringList{"-x", "/tmp/p.pl"}));
}

// The editor named by the working folder's start-up file (a folder from someone else) runs only once
// the user agrees in a box that shows the command and the file; the answer is kept for that file and
// command, and a changed command is asked about again. Refused, the platform's opener is used.
TEST(ShellEditor, ACommandFromTheWorkingFoldersStartUpFileRunsOnlyWithConsent) {
  const QString registro = shell_test::trabajo().filePath("argumentos");
  shell_test::escribir("bin/xdg-open",
                       ("#!/bin/sh\nprintf 'xdg-open %s\\n' \"$@\" >> '" + registro + "'\n").toUtf8());
  QFile::setPermissions(shell_test::trabajo().filePath("bin/xdg-open"),
                        QFile::permissions(registro) | QFile::ExeOwner | QFile::ReadOwner);
  const QByteArray path = qgetenv("PATH"), visual = qgetenv("VISUAL"), editor = qgetenv("EDITOR");
  qputenv("PATH", shell_test::trabajo().filePath("bin").toUtf8() + ":" + path);
  qunsetenv("VISUAL");
  qunsetenv("EDITOR");
  const QString ini = shell_test::trabajo().absoluteFilePath("arbolex.ini");
  const QString permisos = QString::fromStdString(configuracion::fichero_permisos().string());
  QFile::remove(permisos);

  // Opens the program in the editor, answering a box (if `boton` is given) with that button; the
  // texts of the boxes shown.
  auto editar = [&](const QString& orden, const QString& boton) {
    shell_test::escribir("arbolex.ini", ("idioma(xx).\neditor('" + orden + "').\n").toUtf8());
    auto app = shell_test::ventana_arrancada();
    modales respuestas;
    QStringList vistas;
    if (!boton.isEmpty())
      respuestas.luego([&](QWidget* w) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(caja, nullptr);
        vistas << caja->text();
        for (QAbstractButton* b : caja->buttons())
          if (b->text() == boton) b->click();
      });
    app->editar_programa();
    EXPECT_TRUE(shell_test::esperar([&] { return QFile::exists(registro); })) << orden.toStdString();
    shell_test::esperar([] { return false; }, 200);  // an editor's end rebuilds the tree meanwhile
    EXPECT_TRUE(respuestas.mensajes().isEmpty()) << respuestas.mensajes().join("|").toStdString();
    return vistas;
  };
  const QString planted = editor_falso(0) + " --planted";
  const QString programa = QStringLiteral("ejemplos/programa.pl");  // as the window names it

  const QStringList primera = editar(planted, dibujo::texto("orden_ajena_no_ejecutar"));
  ASSERT_EQ(primera.size(), 1);
  EXPECT_TRUE(primera[0].contains(ini)) << primera[0].toStdString();
  EXPECT_TRUE(primera[0].contains("\n\n" + planted + "\n\n")) << primera[0].toStdString();
  EXPECT_EQ(argumentos(), "xdg-open " + programa + "\n");
  EXPECT_TRUE(editar(planted, {}).isEmpty());  // refused before: not asked again, not run
  EXPECT_EQ(argumentos(), "xdg-open " + programa + "\n");

  const QString changed = planted + " -x";
  EXPECT_EQ(editar(changed, dibujo::texto("orden_ajena_ejecutar")).size(), 1);
  EXPECT_EQ(argumentos(), "--planted\n-x\n" + programa + "\n");
  EXPECT_TRUE(editar(changed, {}).isEmpty());  // allowed before: runs without asking
  EXPECT_EQ(argumentos(), "--planted\n-x\n" + programa + "\n");

  shell_test::escribir("arbolex.ini", "idioma(xx).\n");
  shell_test::copiar_ejemplos();
  qputenv("PATH", path);
  if (!visual.isNull()) qputenv("VISUAL", visual);
  if (!editor.isNull()) qputenv("EDITOR", editor);
}

TEST(ShellEditor, GuardedWhileInactive) {
  auto app = shell_test::ventana_arrancada();
  app->infoG().mi_editor = editor_falso(0).toStdString();
  app->activacion(false);
  app->editar_programa();
  shell_test::esperar([] { return false; }, 300);
  EXPECT_EQ(argumentos(), "");
}

}  // namespace
