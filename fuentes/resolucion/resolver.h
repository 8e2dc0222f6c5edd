// The entry of the resolution core: read the goal and program files, build the SLD tree, lay it out
// and turn every term into text. Everything a build makes is freed when it returns; only the display
// records (or the message that says why there are none) come back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "prolog/random.h"
#include "resolucion/display_tree.h"
#include "resolucion/failure.h"

namespace resolucion {

// Order of the matching clauses: program order, reverse order, random order.
enum class busqueda : std::uint8_t { arriba, abajo, indeterminada };
// Selected literal: the first, the last, a random one.
enum class seleccion : std::uint8_t { izquierda, derecha, indeterminada };

inline constexpr std::size_t default_max_nodes = 2'000'000;

struct build_request {
  explicit build_request(prolog::random_source& r) : random(r) {}

  std::string objetivo;  // goal file name as the user typed it (".pl" is appended when missing)
  std::string programa;  // program file name, likewise
  int nivel = 10;        // depth limit: nodes at this level are not expanded
  busqueda regla_busqueda = busqueda::arriba;
  seleccion regla_seleccion = seleccion::izquierda;
  bool deteccion_ciclos = false;
  prolog::random_source& random;  // random rules draw from it; never reset by a build

  // Memory guard: a build that numbers more nodes, or whose terms and node arrays take more bytes,
  // stops with error_falta_memoria. Unset nodes: the environment variable ARBOLEX_MAX_NODES, else
  // default_max_nodes. Unset bytes: 1 KiB per allowed node.
  std::optional<std::size_t> max_nodes;
  std::optional<std::size_t> max_bytes;

  // Use the step-by-step reference algorithms (whole-program copies, the disagreement-pair unifier,
  // the walk over every earlier node, every text written anew). Same tree, much slower; for checking
  // the fast ones.
  bool literal_oracles = false;
};

using result_of_build = std::variant<display_tree, failure_message>;

// Reads the goal file, then the program file, builds the tree, lays it out with dibujo::design and
// writes every term with the node's variable names. Failures are language-table keys with their
// arguments: error_nombre_fichero, error_lectura_fichero, error_creacion_arbol (goal file not a
// directive, an error raised by a built-in, a cut with no clause to cut), error_falta_memoria.
result_of_build resolver_xpce(const build_request& request);

}  // namespace resolucion
