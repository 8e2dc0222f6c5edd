// The examples: how a folder's pairs are listed and described, and the shipped examples themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <variant>

#include "config_scratch_dir.h"
#include "configuracion/ejemplos.h"
#include "prolog/random.h"
#include "resolucion/node_kind.h"
#include "resolucion/resolver.h"

namespace configuracion {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> names(const std::vector<example>& list) {
  std::vector<std::string> out;
  for (const example& e : list) out.push_back(e.nombre);
  return out;
}

TEST(Examples, CompletePairsStartPairFirstDescribedInTheLanguageAsked) {
  scratch_dir dir;
  dir.write("programa.pl", "% es: Coches: con corte.\n% en: Cars: with a cut.\ncoche(ana).\n");
  dir.write("objetivo.pl", ":- coche(X).\n");
  dir.write("zeta.pl", "% Sin descripcion etiquetada.\n% es: Zeta sin dos puntos\nz.\n");
  dir.write("zeta_objetivo.pl", ":- z.\n");
  dir.write("alfa.pl", "a.\n% es: not at the head of the file\n");
  dir.write("alfa_objetivo.pl", ":- a.\n");
  // ISO-8859-1, as an editor on another system may save it.
  dir.write("beta.pl", "% es: Relaci\xF3n: b/0.\nb.\n");
  dir.write("beta_objetivo.pl", ":- b.\n");
  dir.write("huerfano_objetivo.pl", ":- h.\n");  // no program
  dir.write("solo.pl", "s.\n");                  // no goal

  const auto listed = list_examples(dir.path(), "en");
  ASSERT_EQ(names(listed), (std::vector<std::string>{"programa", "alfa", "beta", "zeta"}));
  EXPECT_EQ(listed[0].programa, dir.path() / "programa.pl");
  EXPECT_EQ(listed[0].objetivo, dir.path() / "objetivo.pl");
  EXPECT_EQ(listed[0].descripcion, "Cars: with a cut.");
  EXPECT_EQ(listed[0].titulo(), "Cars");
  EXPECT_EQ(listed[1].titulo(), "alfa");               // no description
  EXPECT_EQ(listed[2].descripcion, "Relación: b/0.");  // no English line: the Spanish one
  EXPECT_EQ(listed[3].titulo(), "Zeta sin dos puntos");
  EXPECT_EQ(listed[3].objetivo, dir.path() / "zeta_objetivo.pl");

  EXPECT_EQ(list_examples(dir.path(), "es")[0].titulo(), "Coches");
  EXPECT_TRUE(list_examples(dir.path() / "no_such_folder", "es").empty());
}

// Every shipped example builds at the start-up settings, gives the answers it is about, and says
// what it shows in both languages.
TEST(Examples, ShippedOnesBuildAndDescribeThemselves) {
  const std::map<std::string, int> successes = {
      {"programa", 1},        {"aritmetica", 1},    {"concatenar", 3},  {"inversion_ingenua", 1},
      {"maximo_corte", 1},    {"permutaciones", 6}, {"pertenencia", 3}, {"recursion_izquierda", 2},
      {"regla_seleccion", 1}, {"negacion", 2},  // one in the subsidiary tree of aprobado(ana), one in the main
                                                // tree
  };
  const auto listed = list_examples(fs::path(ARBOLEX_SOURCE_DIR) / carpeta_ejemplos, "en");
  EXPECT_EQ(listed.size(), successes.size());
  for (const example& e : listed) {
    SCOPED_TRACE(e.nombre);
    EXPECT_FALSE(e.descripcion.empty());
    prolog::random_source random(1);
    resolucion::build_request request(random);
    request.programa = e.programa.string();
    request.objetivo = e.objetivo.string();
    const auto built = resolucion::resolver_xpce(request);
    ASSERT_TRUE(std::holds_alternative<resolucion::display_tree>(built));
    const auto& nodes = std::get<resolucion::display_tree>(built).nodes;
    const auto found = std::ranges::count_if(
        nodes, [](const auto& node) { return resolucion::tipo_de(node) == resolucion::tipo_nodo::exito; });
    ASSERT_TRUE(successes.contains(e.nombre));
    EXPECT_EQ(found, successes.at(e.nombre));
  }
  const auto es = list_examples(fs::path(ARBOLEX_SOURCE_DIR) / carpeta_ejemplos, "es");
  for (std::size_t i = 0; i < es.size() && i < listed.size(); ++i)
    EXPECT_NE(es[i].descripcion, listed[i].descripcion) << es[i].nombre << ": no English line";
}

// The loop example's goal file promises that loop detection marks node 12 as a repetition of node 5.
TEST(Examples, LoopExampleRepeatsABranchWithLoopDetectionOn) {
  prolog::random_source random(1);
  resolucion::build_request request(random);
  request.programa = std::string(ARBOLEX_SOURCE_DIR) + "/ejemplos/recursion_izquierda.pl";
  request.objetivo = std::string(ARBOLEX_SOURCE_DIR) + "/ejemplos/recursion_izquierda_objetivo.pl";
  request.deteccion_ciclos = true;
  const auto built = resolucion::resolver_xpce(request);
  ASSERT_TRUE(std::holds_alternative<resolucion::display_tree>(built));
  const auto& nodes = std::get<resolucion::display_tree>(built).nodes;
  ASSERT_GE(nodes.size(), 12u);
  EXPECT_EQ(nodes[11].fin, resolucion::end_mark::ciclo);
  EXPECT_EQ(nodes[11].clase, resolucion::loop_kind::repetida);
  EXPECT_EQ(nodes[11].marca_nodo, 5);
}

}  // namespace
}  // namespace configuracion
