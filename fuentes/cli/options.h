// The batch command's command line: one table row per option, parsed into the settings of one run.
// A new option is one more row in options.cc.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "resolucion/list_library.h"
#include "resolucion/reglas.h"

namespace cli {

// What goes to standard output (or -o): the tree as text or JSON, or its drawing as LaTeX.
enum class output_format { text, json, tikz, beamer };

struct cli_options {
  int nivel = 10;
  resolucion::seleccion regla_seleccion = resolucion::seleccion::izquierda;
  resolucion::busqueda regla_busqueda = resolucion::busqueda::arriba;
  std::optional<bool> deteccion_ciclos;                   // unset: as the start-up file says
  std::optional<bool> negacion;                           // unset: as the start-up file says (default on)
  std::optional<resolucion::modo_biblioteca> biblioteca;  // unset: as the start-up file says (default steps)
  std::optional<bool> ajuste_textos;                      // unset: as the start-up file says (default on)
  // What the drawing leaves out; each unset: as the start-up file says.
  std::optional<std::string> etiqueta_arcos;     // umg, numclausula, ambos, ninguna
  std::optional<std::string> objetivo_mostrado;  // completo, seleccionado, elidido
  std::optional<bool> hide_failures;
  std::optional<int> goal_width;
  std::optional<bool> unknown_fails;  // --unknown fail; unset: as the start-up file says (default error)
  std::optional<bool>
      after_error_continues;          // --after-error continue; unset: as the start-up file says (default stop)
  std::optional<std::uint64_t> seed;  // unset: from the clock
  output_format formato = output_format::text;
  std::string fichero_salida;            // empty: standard output
  std::string fichero_exportado;         // the drawing's file (.eps, .pdf, .svg, .png, .tex); empty: none
  bool tikz_snippet = false;             // TikZ: a picture to \input, not a whole document
  bool slides_per_success = false;       // beamer: a slide per success, not per node
  bool tight = false;                    // EPS upright with the drawing's box, PDF without a margin
  std::optional<std::size_t> max_nodes;  // unset: the builder's own budget
  std::optional<int> traza;              // node whose unification trace replaces the tree on stdout
  std::optional<std::string> comparar;   // options of a second build; its comparison replaces the tree
  std::string programa;
  std::string objetivo;
  bool ayuda = false;
  bool version = false;
};

struct usage_error {
  std::string what;
};

// The options of argv[1..]; PROGRAM and GOAL are required unless help or the version was asked for.
std::variant<cli_options, usage_error> parse_options(std::span<const std::string_view> args);

// The options of the second build of --compare: the first build's, changed by the construction options
// (depth, rules, loops, negation, seed, node budget) that `comparar` holds, separated by blanks.
std::variant<cli_options, usage_error> compared_options(const cli_options& first);

// "usage: arbolex-cli [options] PROGRAM GOAL" followed by one line per option.
std::string usage_text();

}  // namespace cli
