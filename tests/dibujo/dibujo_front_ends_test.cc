// The program and the batch command turn the same settings into the same tree: the program's
// controller builds and draws it, the batch command exports it, and the two drawings are compared.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "dibujo_fixture.h"
#include "escena/exportar_escena.h"

namespace dibujo::testing {
namespace {

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The program's drawing of ejemplos/negacion.pl under `settings`, written as PNG.
std::string program_drawing(const std::function<void(mundo&)>& settings, const std::string& file) {
  mundo m;
  const std::string examples = std::string(ARBOLEX_SOURCE_DIR) + "/ejemplos/";
  m.infoG.programa = examples + "negacion.pl";
  m.infoG.objetivo = examples + "negacion_objetivo.pl";
  settings(m);
  EXPECT_TRUE(m.ejec.construir());
  m.zd.programa_return();
  EXPECT_FALSE(escena::write_drawing(m.canvas->scene(), file, escena::export_format::png));
  return contents(file);
}

// The batch command's export of the same files with `options`, as PNG.
std::string batch_drawing(const std::string& options, const std::string& file) {
  const std::string examples = std::string(ARBOLEX_SOURCE_DIR) + "/ejemplos/";
  const std::string command = "'" + std::string(ARBOLEX_BINARY_DIR) + "/arbolex-cli' " + options + " -e '" + file +
                              "' '" + examples + "negacion.pl' '" + examples +
                              "negacion_objetivo.pl' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  return contents(file);
}

TEST(FrontEnds, EverySettingChangedGivesTheSameTreeInTheProgramAndTheBatchCommand) {
  QTemporaryDir dir;
  const auto every_setting_changed = [](mundo& m) {
    m.infoC.negacion = false;
    m.infoC.regla_seleccion = resolucion::seleccion::derecha;
    m.infoC.regla_busqueda = resolucion::busqueda::abajo;
    m.infoC.deteccion_ciclos = true;
    m.infoC.nivel = 7;
    m.infoV.ajuste_textos = false;
    m.infoC.desconocido = resolucion::desconocido::fallo;
    m.infoC.tras_error = resolucion::tras_error::seguir;
  };
  const std::string program = program_drawing(every_setting_changed, dir.filePath("program.png").toStdString());
  const std::string batch = batch_drawing(
      "--negation no -s derecha -b abajo -c -n 7 --text-fit no --unknown fail --after-error continue",
      dir.filePath("batch.png").toStdString());
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(program, batch);

  // Negation on draws another tree, so the comparison above does see the negation setting.
  const std::string with_negation = program_drawing(
      [&](mundo& m) {
        every_setting_changed(m);
        m.infoC.negacion = true;
      },
      dir.filePath("negation.png").toStdString());
  EXPECT_NE(with_negation, program);
}

}  // namespace
}  // namespace dibujo::testing
