// The entry of the resolution core: read the goal and program texts, build the SLD tree, lay it out
// and turn every term into text. Everything a build makes is freed when it returns; only the display
// records (or the message that says why there are none) come back.
#pragma once

#include <charconv>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "prolog/random.h"
#include "resolucion/display_sink.h"
#include "resolucion/display_tree.h"
#include "resolucion/failure.h"
#include "resolucion/known_procedures.h"
#include "resolucion/layout.h"
#include "resolucion/list_library.h"
#include "resolucion/reglas.h"
#include "resolucion/source_file.h"

namespace resolucion {

// The memory guard counts bytes: without a node budget a build expands no more nodes once its terms,
// node records and texts, and what its outputs will keep of them, take default_max_bytes (which keeps
// the whole process under 1 GB); with one, it also stops at that many nodes, and the byte limit is
// bytes_per_node, and what the outputs keep of a node, for every node allowed. Either way the tree
// built so far is kept.
inline constexpr std::size_t default_max_bytes = std::size_t{900} << 20;
inline constexpr std::size_t bytes_per_node = 1024;
// The largest node budget accepted: far beyond any machine's memory, and its byte limit never wraps.
inline constexpr std::size_t max_node_budget = 1'000'000'000;

// A node budget written as text: a decimal integer from 1 to max_node_budget; nullopt for anything
// else (not a number, negative, zero, too large).
inline std::optional<std::size_t> parse_node_budget(std::string_view text) {
  std::size_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > max_node_budget)
    return std::nullopt;
  return value;
}

// What a front end keeps of a built tree besides the build itself (display records, boxes, items),
// for the memory guard to count while the tree grows: bytes for every node, and how many more copies
// of every text byte are held at the same time.
struct output_costs {
  std::size_t per_node = 0;
  std::size_t per_text_byte = 0;
};

struct build_request {
  explicit build_request(prolog::random_source& r) : random(r) {}

  std::string objetivo;  // goal file name as the user typed it (".pl" is appended when missing)
  std::string programa;  // program file name, likewise
  int nivel = 10;        // depth limit: nodes at this level are not expanded
  busqueda regla_busqueda = busqueda::arriba;
  seleccion regla_seleccion = seleccion::izquierda;
  bool deteccion_ciclos = false;
  // Negation as failure and the control constructs (true, fail, ',', ';', '->', \+, findall/3) run as
  // built-ins; off, they are ordinary literals.
  bool negacion = true;
  desconocido unknown_procedures = desconocido::error;
  tras_error after_error = tras_error::parar;
  prolog::random_source& random;  // random rules draw from it; never reset by a build

  // The list library's file (empty: none), and how its predicates are drawn.
  std::string fichero_biblioteca;
  modo_biblioteca biblioteca = modo_biblioteca::pasos;

  // The memory guard's node budget (see default_max_bytes); unset: the default byte limit only.
  std::optional<std::size_t> max_nodes;
  output_costs kept_after;  // counted against the byte budget from the first node on

  // Use the step-by-step reference algorithms (whole-program copies, the disagreement-pair unifier,
  // the walk over every earlier node, every text written anew). Same tree, much slower; for checking
  // the fast ones.
  bool literal_oracles = false;
};

using result_of_build = std::variant<display_tree, failure_message>;

struct sld_build;

// A tree built and laid out, whose texts are written only as its nodes are handed over.
class built_tree {
 public:
  built_tree(std::unique_ptr<sld_build> build, std::vector<double> offsets,
             std::vector<resolucion::frame_box> frames);
  built_tree(built_tree&&) noexcept;
  built_tree& operator=(built_tree&&) noexcept;
  ~built_tree();

  const tree_summary& summary() const { return summary_; }
  // What the output predicates printed while the tree was built, each piece with its node.
  const std::vector<printed_text>& salida() const;
  // The program's calls that can reach no definition, as a compiler warns of them.
  std::vector<undefined_call> undefined_calls() const;

  // Hands the program and the summary, then every node with its texts in pre-order, to `sink`; no
  // whole display tree is kept meanwhile.
  void hand_over(display_sink& sink) const;

 private:
  std::unique_ptr<sld_build> build_;
  std::vector<double> offsets_;
  std::vector<resolucion::frame_box> frames_;  // of the subsidiary trees
  tree_summary summary_;
};

// Reads the goal text, then the program text (as read by leer_fuentes), builds the tree and lays it
// out with resolucion::design. The request's file names name the texts in messages.
std::variant<built_tree, failure_message> build_and_lay_out(const build_request& request,
                                                            const source_texts& texts);

// The whole display tree of a built tree, with what its output predicates printed.
display_tree display_tree_of(const built_tree& construido);

// build_and_lay_out, then every term written with the node's variable names. Failures are language-table keys with
// their arguments: error_lectura_fichero, error_creacion_arbol (goal file not a directive). Errors raised by
// built-ins end their branches only; a build stopped by the memory guard still gives its tree
// (display_tree::stopped_by).
result_of_build resolver_xpce(const build_request& request, const source_texts& texts);
// The same on the request's files, read with leer_fuentes.
result_of_build resolver_xpce(const build_request& request);

}  // namespace resolucion
