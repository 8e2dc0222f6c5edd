// The external editor: run on the file's path as one argument, never through a shell; a failure is
// reported; a success rebuilds and redraws what was shown, leaving the status line.
#include <gtest/gtest.h>

#include <QFile>

#include "interfaz/editor_externo.h"
#include "shell_entorno.h"

namespace {

using shell_test::modales;

// A stand-in editor: records its arguments one per line, appends a fact to the file it is given,
// and ends with the status it was told.
QString editor_falso(int estado) {
  const QString ruta = shell_test::escribir(
      QStringLiteral("editor_%1.sh").arg(estado),
      QStringLiteral("#!/bin/sh\n"
                     "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$(dirname \"$0\")/argumentos\"; done\n"
                     "for a; do f=\"$a\"; done\n"
                     "printf 'conduce(pepe).\\n' >> \"$f\"\n"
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

TEST(ShellEditor, SuccessRebuildsAndRedrawsWithoutTheStatusLine) {
  auto app = shell_test::ventana_arrancada();
  app->infoG().mi_editor = (editor_falso(0) + " -w").toStdString();
  const QString antes = app->texto_estado_actual();
  app->zd().iniciar();
  app->zd().paso_a_paso();
  modales respuestas;
  app->editar_programa();
  EXPECT_TRUE(respuestas.mensajes().isEmpty());
  EXPECT_EQ(argumentos(), "-w\n" + QString::fromStdString(app->infoG().programa) + "\n");
  EXPECT_EQ(app->infoG().numero_nodos, shell_test::nodos_ejemplo + 1);  // the new fact is read
  EXPECT_EQ(app->zd().indice(), 2);
  EXPECT_EQ(app->texto_estado_actual(), antes);
}

TEST(ShellEditor, FailureIsReportedAndNothingIsBuilt) {
  auto app = shell_test::ventana_arrancada();
  for (const std::string& orden : {editor_falso(3).toStdString(), std::string("/no/such/editor")}) {
    app->infoG().mi_editor = orden;
    modales respuestas;
    app->editar_objetivo();
    ASSERT_EQ(respuestas.mensajes().size(), 1) << orden;
    EXPECT_TRUE(respuestas.mensajes()[0].contains("editor failed"));
    EXPECT_EQ(app->infoG().numero_nodos, shell_test::nodos_ejemplo);
  }
  argumentos();
}

TEST(ShellEditor, APathWithQuotesAndCommandsIsOneArgument) {
  const QString ruta = shell_test::escribir("it's \"$(touch hacked)\" `touch hacked`.pl", "a.\n");
  EXPECT_TRUE(interfaz::ejecutar_editor(editor_falso(0), ruta));
  EXPECT_EQ(argumentos(), ruta + "\n");
  EXPECT_FALSE(QFile::exists(shell_test::trabajo().filePath("hacked")));
  EXPECT_FALSE(QFile::exists("hacked"));
  EXPECT_FALSE(interfaz::ejecutar_editor("", ruta));
}

TEST(ShellEditor, GuardedWhileInactive) {
  auto app = shell_test::ventana_arrancada();
  app->infoG().mi_editor = editor_falso(0).toStdString();
  app->activacion(false);
  app->editar_programa();
  EXPECT_EQ(argumentos(), "");
}

}  // namespace
