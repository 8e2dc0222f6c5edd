// The start-up both front ends share: the start-up file reaches the settings, a rejected node budget
// and a missing example are reported, and the examples found become the program and goal.
#include <gtest/gtest.h>

#include "config_scratch_dir.h"
#include "configuracion/start_up.h"

namespace configuracion {
namespace {

namespace fs = std::filesystem;

TEST(StartUp, FillsTheSettingsAndReportsWhatWentWrong) {
  scratch_dir work;
  work.write("arbolex.ini", "ciclo(si).\nnegacion(no).\najuste_textos(no).\nmax_nodos(cero).\n");
  work.write("ejemplos/objetivo.pl", ":- p.\n");  // the program of the examples is missing
  const fs::path previous = fs::current_path();
  fs::current_path(work.path());
  informacion_general general;
  informacion_construccion construccion;
  informacion_colores colores;
  informacion_visualizacion visualizacion;
  const start_up_notes notes = start_up(general, construccion, colores, visualizacion);
  fs::current_path(previous);

  EXPECT_FALSE(notes.startup_file);
  EXPECT_TRUE(construccion.deteccion_ciclos);
  EXPECT_FALSE(construccion.negacion);
  EXPECT_FALSE(visualizacion.ajuste_textos);
  EXPECT_FALSE(notes.budget.max_nodos);
  EXPECT_NE(notes.budget.aviso.find("cero"), std::string::npos) << notes.budget.aviso;
  EXPECT_TRUE(general.objetivo.ends_with("ejemplos/objetivo.pl")) << general.objetivo;
  EXPECT_TRUE(general.programa.ends_with("ejemplos/programa.pl")) << general.programa;
  EXPECT_NE(notes.missing_examples.find("programa.pl"), std::string::npos) << notes.missing_examples;
  EXPECT_EQ(notes.missing_examples.find("objetivo.pl"), std::string::npos) << notes.missing_examples;
}

}  // namespace
}  // namespace configuracion
