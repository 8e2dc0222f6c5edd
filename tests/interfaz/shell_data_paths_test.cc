// Data files are looked up in the working directory first, then beside the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "configuracion/data_paths.h"
#include "shell_entorno.h"

namespace {

TEST(ShellDataPaths, WorkingDirectoryFirstThenBesideTheProgram) {
  const QString junto = QCoreApplication::applicationDirPath() + "/shell_dato.txt";
  QFile fichero(junto);
  ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
  fichero.close();
  EXPECT_EQ(QFileInfo(QString::fromStdString(interfaz::buscar_dato("shell_dato.txt").string())),
            QFileInfo(junto));

  shell_test::escribir("shell_dato.txt", "");
  EXPECT_EQ(interfaz::buscar_dato("shell_dato.txt"), "shell_dato.txt");
  QFile::remove(shell_test::trabajo().filePath("shell_dato.txt"));
  QFile::remove(junto);
  EXPECT_EQ(interfaz::buscar_dato("shell_dato.txt"), "shell_dato.txt");  // none: as named
}

}  // namespace
