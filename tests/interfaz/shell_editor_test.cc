// The external editor: run on the file's path as one argument, never through a shell, without
// blocking the window; its end and every save rebuild; a failure is reported with the way to choose
// another editor; the default command of the platform.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "interfaz/editor_externo.h"
#include "shell_entorno.h"

namespace {

using shell_test::modales;

// A stand-in editor: records its arguments one per line, appends a fact to the file it is given,
// waits (while the file `sigue` exists) and ends with the status it was told.
QString editor_falso(int estado) {
  const QString ruta = shell_test::escribir(
      QStringLiteral("editor_%1.sh").arg(estado),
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
  shell_test::pulsar(*app, Qt::Key_S, "s");  // keys work meanwhile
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
                        caso{QStringLiteral("/no/such/editor"), QStringLiteral("No se ha podido ejecutar el editor /no/such/editor")}}) {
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
  interfaz::sesion_editor sesion([&](const QString&) { ++cambios; }, [](const QString& m) { ADD_FAILURE() << m.toStdString(); });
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

TEST(ShellEditor, GuardedWhileInactive) {
  auto app = shell_test::ventana_arrancada();
  app->infoG().mi_editor = editor_falso(0).toStdString();
  app->activacion(false);
  app->editar_programa();
  shell_test::esperar([] { return false; }, 300);
  EXPECT_EQ(argumentos(), "");
}

}  // namespace
