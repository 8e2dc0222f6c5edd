#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "config_scratch_dir.h"
#include "configuracion/idioma.h"
#include "configuracion/textos_nodo.h"
#include "resolucion/failure.h"

namespace configuracion {
namespace {

// The process's table is made once, on first use, from the working directory of that moment; no
// other test of this binary uses it.
TEST(ProcessTable, IsCreatedOnFirstUseFromTheWorkingDirectory) {
  scratch_dir dir;
  std::ifstream in(std::filesystem::path(ARBOLEX_SOURCE_DIR) / "lenguaje" / "en.lng", std::ios::binary);
  dir.write("lenguaje/en.lng", std::string{std::istreambuf_iterator<char>(in), {}});
  dir.write("arbolex.ini", "idioma(en).\n");
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  const idioma& table = idioma::instancia();
  std::filesystem::current_path(previous);

  EXPECT_EQ(&table, &idioma::instancia());
  EXPECT_EQ(table.language_code(), "en");
  EXPECT_TRUE(table.loaded()) << table.load_error();
  const std::vector<std::string> none;
  EXPECT_EQ(
      a_texto({.tipo_nodo = "exito", .numero_nodo = 5, .objetivo = none, .respuesta_computada = "{X/a}"}).completo,
      "5. success\n{X/a}");
  EXPECT_EQ(mensaje({"error_nombre_fichero", {std::string("p")}}), "File not found \n\np");
}

}  // namespace
}  // namespace configuracion
