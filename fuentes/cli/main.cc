// arbolex-cli: builds the SLD tree of a goal against a program without a window and writes it as text,
// JSON or its drawing in LaTeX (TikZ, beamer), and its drawing into a file when asked. Exit status 0 with a tree
// (also one stopped by the memory guard or holding error leaves, which a warning on standard error tells), 1 when
// no tree could be built or written, 2 for a usage error.
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include <cairo.h>

#include "cli/compare_output.h"
#include "cli/json_output.h"
#include "cli/options.h"
#include "cli/run_settings.h"
#include "cli/text_output.h"
#include "configuracion/arbolex_ini.h"
#include "configuracion/build_settings.h"
#include "configuracion/fichero_atomico.h"
#include "configuracion/idioma.h"
#include "configuracion/motivo.h"
#include "configuracion/presupuesto_nodos.h"
#include "configuracion/start_up.h"
#include "configuracion/textos_nodo.h"
#include "configuracion/version.h"
#include "escena/exportar_arbol.h"
#include "escena/mensaje_exportacion.h"
#include "escena/text_layout.h"
#include "prolog/random.h"
#include "resolucion/comparacion.h"
#include "resolucion/resolver.h"
#include "resolucion/syntax_message.h"
#include "resolucion/unifica_sf.h"

namespace {

constexpr int exit_tree = 0;
constexpr int exit_failed = 1;
constexpr int exit_usage = 2;
constexpr int exit_prolog_error = 3;  // the tree was written; Prolog's run ends at an error in it

std::uint64_t clock_seed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The message the program would show in its message box, on standard error; a syntax error in the
// form compilers use.
int report(const resolucion::failure_message& fallo) {
  std::cerr << configuracion::mensaje_compilador(configuracion::idioma::instancia(), fallo) << '\n';
  return exit_failed;
}

// The program's calls that nothing defines, one line each on standard error, as compilers warn.
void warn_undefined_calls(const std::string& programa, const resolucion::built_tree& construido) {
  const configuracion::idioma& tabla = configuracion::idioma::instancia();
  for (const resolucion::undefined_call& call : construido.undefined_calls())
    std::cerr << configuracion::formatear(tabla.texto("aviso_llamada_sin_definir"),
                                          {programa, static_cast<long long>(call.line), call.indicator})
              << '\n';
}

// Hands a tree's nodes to a sink: the built tree's as they are named, or a display tree's.
using tree_source = std::function<void(resolucion::display_sink&)>;

bool draws(cli::output_format formato) {
  return formato == cli::output_format::tikz || formato == cli::output_format::beamer;
}

// The tree in the chosen format, written as its nodes come; JSON with the drawn boxes when there are;
// the drawing's document, made already, for TikZ and beamer.
void write_tree(std::ostream& out, const cli::cli_options& options, const tree_source& tree,
                const std::string& salida, const cli::node_boxes* boxes, const std::string& document) {
  if (draws(options.formato)) {
    out << document;
    return;
  }
  if (options.formato == cli::output_format::json) {
    cli::json_writer writer(out, salida, boxes);
    tree(writer);
    writer.finish();
    return;
  }
  cli::text_writer writer(out);
  tree(writer);
  writer.finish();
}

// The tree goes to a temporary file beside the target that then takes its place, so that a failed
// write leaves an existing file as it was; the reason in the user's language when it failed.
bool write_tree_file(const cli::cli_options& options, const tree_source& tree, const std::string& salida,
                     const cli::node_boxes* boxes, const std::string& document) {
  const auto error = configuracion::write_atomically(
      options.fichero_salida, [&](std::ostream& out) { write_tree(out, options, tree, salida, boxes, document); });
  if (!error) return true;
  std::cerr << "arbolex-cli: " << configuracion::error_escritura(options.fichero_salida, *error) << '\n';
  return false;
}

// Whether `output` names the program or the goal file, through whatever names and links: writing it
// would destroy the user's own file.
bool is_an_input(const cli::cli_options& options, const std::string& output) {
  if (output.empty()) return false;
  std::error_code ignored;
  return std::filesystem::equivalent(output, options.programa, ignored) ||
         std::filesystem::equivalent(output, options.objetivo, ignored);
}

escena::export_options drawing_options(const cli::cli_options& options,
                                       const configuracion::informacion_colores& colores) {
  escena::export_options opciones;
  opciones.tight = options.tight;
  opciones.snippet = options.tikz_snippet;
  opciones.per_success = options.slides_per_success;
  opciones.newest = escena::newest_colour(colores, options.slides_per_success);
  return opciones;
}

// Draws the whole tree as the program would show it after this build, in `formato`: the contents, or
// nothing when it could not be drawn (`fichero` names the file in the message).
std::optional<std::string> drawing(const cli::cli_options& options, const resolucion::display_tree& arbol,
                                   configuracion::informacion_general& general,
                                   configuracion::informacion_construccion& construccion,
                                   configuracion::informacion_colores& colores,
                                   configuracion::informacion_visualizacion& visualizacion,
                                   escena::export_format formato, const std::string& fichero) {
  auto contents = escena::dibujar_arbol(arbol, general, visualizacion, construccion, colores, formato,
                                        drawing_options(options, colores));
  if (auto* text = std::get_if<std::string>(&contents)) return std::move(*text);
  std::cerr << "arbolex-cli: " << escena::mensaje_exportacion(fichero, std::get<escena::export_error>(contents))
            << '\n';
  return std::nullopt;
}

// Draws the whole tree into the export file.
bool export_drawing(const cli::cli_options& options, const resolucion::display_tree& arbol,
                    configuracion::informacion_general& general,
                    configuracion::informacion_construccion& construccion,
                    configuracion::informacion_colores& colores,
                    configuracion::informacion_visualizacion& visualizacion) {
  const auto contents = drawing(options, arbol, general, construccion, colores, visualizacion,
                                *escena::format_of(options.fichero_exportado), options.fichero_exportado);
  if (!contents) return false;
  const auto error = escena::write_file(options.fichero_exportado, *contents);
  if (!error) return true;
  std::cerr << "arbolex-cli: " << escena::mensaje_exportacion(options.fichero_exportado, *error) << '\n';
  return false;
}

// The unification trace of node `numero`, on standard output, as the program's window shows it.
int print_trace(const resolucion::display_tree& arbol, int numero, bool line_open) {
  if (numero > static_cast<int>(arbol.nodes.size())) {
    std::cerr << "arbolex-cli: there is no node " << numero << ": the tree has " << arbol.nodes.size()
              << " nodes\n";
    return exit_failed;
  }
  const resolucion::display_node& nodo = arbol.nodes[static_cast<std::size_t>(numero) - 1];
  if (!resolucion::tiene_traza(nodo)) {
    std::cerr << "arbolex-cli: node " << numero
              << " has no unification trace: only a node made by a program clause, and not a branch"
                 " pruned by a cut, has one\n";
    return exit_failed;
  }
  const auto traza = resolucion::unificasf(arbol, nodo, configuracion::idioma::instancia());
  if (const auto* fallo = std::get_if<resolucion::failure_message>(&traza)) return report(*fallo);
  if (line_open) std::cout << '\n';
  std::cout << std::get<std::string>(traza) << std::flush;
  if (std::cout) return exit_tree;
  std::cerr << "arbolex-cli: cannot write the standard output\n";
  return exit_failed;
}

// The tree of the request's files, read through the one reader of program and goal files.
std::variant<resolucion::built_tree, resolucion::failure_message> build_from_files(
    const resolucion::build_request& request) {
  return resolucion::build_and_lay_out(request, resolucion::leer_fuentes(request.objetivo, request.programa));
}

// Builds the goal under both sets of options and writes their comparison instead of the tree; the
// first build's drawing is exported when asked. Each build keeps its own random source, so that a seed
// gives the same pair of trees every time.
int print_comparison(const cli::cli_options& options, const cli::startup_settings& inicio,
                     configuracion::informacion_general& general,
                     configuracion::informacion_construccion& construccion,
                     configuracion::informacion_colores& colores,
                     configuracion::informacion_visualizacion& visualizacion, prolog::random_source& random) {
  const cli::cli_options second = std::get<cli::cli_options>(cli::compared_options(options));
  prolog::random_source second_random(second.seed.value_or(clock_seed()));
  std::vector<resolucion::display_tree> arboles;
  for (auto [o, r] : {std::pair{&options, &random}, std::pair{&second, &second_random}}) {
    auto built = build_from_files(cli::build_request(*o, inicio, *r));
    if (const auto* fallo = std::get_if<resolucion::failure_message>(&built)) return report(*fallo);
    const auto& construido = std::get<resolucion::built_tree>(built);
    if (arboles.empty()) warn_undefined_calls(o->programa, construido);
    const std::string aviso =
        configuracion::aviso_construccion(construido.summary(), configuracion::idioma::instancia());
    if (!aviso.empty()) std::cerr << "arbolex-cli: " << aviso << '\n';
    arboles.push_back(resolucion::display_tree_of(construido));
  }
  if (!options.fichero_exportado.empty() &&
      !export_drawing(options, arboles[0], general, construccion, colores, visualizacion))
    return exit_failed;
  const auto comparison = resolucion::comparar(arboles[0], arboles[1]);
  const std::string text = options.formato == cli::output_format::json ? cli::comparison_json(comparison)
                                                                       : cli::comparison_text(comparison);
  if (options.fichero_salida.empty()) {
    std::cout << text << std::flush;
    if (std::cout) return exit_tree;
    std::cerr << "arbolex-cli: cannot write the standard output\n";
    return exit_failed;
  }
  const auto error = configuracion::write_atomically(options.fichero_salida, text);
  if (!error) return exit_tree;
  std::cerr << "arbolex-cli: " << configuracion::error_escritura(options.fichero_salida, *error) << '\n';
  return exit_failed;
}

int run(const cli::cli_options& options) {
  for (const std::string& output : {options.fichero_salida, options.fichero_exportado})
    if (is_an_input(options, output)) return report({"salida_es_entrada", {output}});
  configuracion::informacion_general general;
  configuracion::informacion_construccion construccion;
  configuracion::informacion_colores colores;
  configuracion::informacion_visualizacion visualizacion;
  // The examples the start-up finds are not needed here: the command line names the files.
  const configuracion::start_up_notes notas =
      configuracion::start_up(general, construccion, colores, visualizacion);
  const cli::startup_settings inicio{general, construccion, notas.budget};
  cli::apply_overrides(options, general, construccion, visualizacion);
  if (notas.startup_file) {
    // A syntax error in the form compilers use, as a program's; the rest as the program's own warnings.
    const std::string epilogue = configuracion::startup_epilogue(*notas.startup_file);
    std::cerr << (resolucion::is_syntax_message(*notas.startup_file) ? "" : "arbolex-cli: ")
              << configuracion::mensaje_compilador(configuracion::idioma::instancia(), *notas.startup_file)
              << (epilogue.empty() ? "" : "\n" + epilogue) << '\n';
  }
  for (const std::string& aviso : {notas.language_file, cli::budget_of(options, notas.budget).aviso})
    if (!aviso.empty()) std::cerr << "arbolex-cli: " << aviso << '\n';

  prolog::random_source random(options.seed.value_or(clock_seed()));
  if (options.comparar)
    return print_comparison(options, inicio, general, construccion, colores, visualizacion, random);

  resolucion::build_request request = cli::build_request(options, inicio, random);
  // What this run keeps of every node besides the build: the boxes for the JSON, and with a trace or a
  // drawing the whole display tree, a second copy of every text.
  if (options.formato == cli::output_format::json && visualizacion.fits_texts())
    request.kept_after.per_node += sizeof(escena::text_measure) + sizeof(int);
  if (options.traza || !options.fichero_exportado.empty()) {
    request.kept_after.per_node += sizeof(resolucion::display_node) + 4 * sizeof(std::string);
    request.kept_after.per_text_byte += 1;
  }
  auto built = build_from_files(request);
  if (const auto* fallo = std::get_if<resolucion::failure_message>(&built)) return report(*fallo);
  const resolucion::built_tree& construido = std::get<resolucion::built_tree>(built);
  warn_undefined_calls(options.programa, construido);

  // With JSON the printed output belongs in the document; with text it goes out first, once.
  std::string salida;
  for (const resolucion::printed_text& piece : construido.salida()) salida += piece.texto;
  bool line_open = false;  // printed text on standard output that did not end its line
  if (options.formato != cli::output_format::json && !salida.empty()) {
    std::cout << salida << std::flush;
    line_open = salida.back() != '\n';
  }
  // A tree stopped by the memory guard, or with error leaves, is still written; the user is told.
  const std::string aviso =
      configuracion::aviso_construccion(construido.summary(), configuracion::idioma::instancia());
  if (!aviso.empty()) std::cerr << "arbolex-cli: " << aviso << '\n';

  // The drawing and the trace need the whole display tree; the text and the JSON alone take the
  // nodes as they are named, and no display tree is kept.
  resolucion::display_tree arbol;
  tree_source tree = [&construido](resolucion::display_sink& sink) { construido.hand_over(sink); };
  if (options.traza || !options.fichero_exportado.empty() || draws(options.formato)) {
    arbol = resolucion::display_tree_of(construido);
    tree = [&arbol](resolucion::display_sink& sink) { resolucion::recorrer(arbol, sink); };
  }
  if (!options.fichero_exportado.empty() &&
      !export_drawing(options, arbol, general, construccion, colores, visualizacion))
    return exit_failed;
  std::string document;
  if (draws(options.formato)) {
    const auto formato =
        options.formato == cli::output_format::tikz ? escena::export_format::tikz : escena::export_format::beamer;
    auto made = drawing(options, arbol, general, construccion, colores, visualizacion, formato,
                        options.fichero_salida.empty() ? "-" : options.fichero_salida);
    if (!made) return exit_failed;
    document = std::move(*made);
  }

  // The boxes need the whole tree laid out first: one pass measures the texts, the writing pass reads them.
  const std::optional<cli::node_boxes> boxes =
      options.formato == cli::output_format::json ? cli::whole_tree_boxes(visualizacion, tree) : std::nullopt;
  const cli::node_boxes* cajas = boxes ? &*boxes : nullptr;

  if (options.traza) {
    const int status = print_trace(arbol, *options.traza, line_open);
    if (status != exit_tree || options.fichero_salida.empty()) return status;
  }
  const int tree_status = construido.summary().first_error ? exit_prolog_error : exit_tree;
  if (options.fichero_salida.empty()) {
    if (line_open) std::cout << '\n';  // the tree starts on a line of its own
    write_tree(std::cout, options, tree, salida, cajas, document);
    std::cout.flush();
    if (std::cout) return tree_status;
    std::cerr << "arbolex-cli: cannot write the standard output\n";
    return exit_failed;
  }
  return write_tree_file(options, tree, salida, cajas, document) ? tree_status : exit_failed;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto parsed = cli::parse_options(args);
  if (const auto* error = std::get_if<cli::usage_error>(&parsed)) {
    std::cerr << "arbolex-cli: " << error->what << '\n' << cli::usage_text();
    return exit_usage;
  }
  const auto& options = std::get<cli::cli_options>(parsed);
  if (options.ayuda) {
    std::cout << cli::usage_text();
    return exit_tree;
  }
  if (options.version) {
    std::cout << configuracion::version_line("arbolex-cli", std::string("cairo ") + cairo_version_string())
              << '\n';
    return exit_tree;
  }
  try {
    return run(options);
  } catch (const std::bad_alloc&) {
    // Memory ran out outside the builder's own guard (which keeps the tree built so far).
    return report({"error_creacion_arbol", {std::string("resource_error(memory)")}});
  } catch (const std::exception& e) {
    return report({"error_creacion_arbol", {std::string(e.what())}});
  }
}
