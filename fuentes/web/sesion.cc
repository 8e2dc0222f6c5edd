// A build from texts through the batch command's own mapping and writers, kept for drawing and traces.
#include "web/sesion.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string_view>
#include <utility>
#include <variant>

#include "cli/json_output.h"
#include "cli/node_boxes.h"
#include "cli/run_settings.h"
#include "configuracion/idioma.h"
#include "configuracion/start_up.h"
#include "configuracion/textos_nodo.h"
#include "escena/text_layout.h"
#include "prolog/random.h"
#include "resolucion/resolver.h"
#include "resolucion/unifica_sf.h"

namespace web {
namespace {

// The names the texts go by in messages, as the editors of the page call them.
constexpr std::string_view program_name = "programa";
constexpr std::string_view goal_name = "objetivo";

void add_line(std::string& to, const std::string& line) {
  if (line.empty()) return;
  if (!to.empty()) to += '\n';
  to += line;
}

}  // namespace

resultado sesion::construir(const std::string& programa, const std::string& objetivo,
                            const std::vector<std::string>& opciones) {
  // The last tree's drawing is of no more use, and its memory is the new build's.
  dibujo_.reset();
  resultado r;
  std::vector<std::string_view> args(opciones.begin(), opciones.end());
  args.push_back("--");
  args.push_back(program_name);
  args.push_back(goal_name);
  const auto parsed = cli::parse_options(args);
  if (const auto* error = std::get_if<cli::usage_error>(&parsed)) {
    r.error = error->what;
    return r;
  }
  const cli::cli_options options = std::get<cli::cli_options>(parsed);
  // The batch command's start-up and its options over it, so that a page and a command line with the
  // same options build the same tree.
  ajustes s;
  const configuracion::start_up_notes notas =
      configuracion::start_up(s.general, s.construccion, s.colores, s.visualizacion);
  const cli::startup_settings inicio{s.general, s.construccion, notas.budget};
  cli::apply_overrides(options, s.general, s.construccion, s.visualizacion);
  if (notas.startup_file)
    add_line(r.aviso, configuracion::mensaje_compilador(configuracion::idioma::instancia(), *notas.startup_file));
  add_line(r.aviso, cli::budget_of(options, notas.budget).aviso);
  prolog::random_source random(options.seed.value_or(
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())));
  resolucion::build_request request = cli::build_request(options, inicio, random);
  // What the page keeps of every node besides the build, which the memory guard counts too: the boxes,
  // the whole display tree, and the JSON, a second copy of every text.
  if (s.visualizacion.fits_texts()) request.kept_after.per_node += sizeof(escena::text_measure) + sizeof(int);
  request.kept_after.per_node += sizeof(resolucion::display_node) + 4 * sizeof(std::string);
  request.kept_after.per_text_byte += 2;
  auto built = resolucion::build_and_lay_out(request, {objetivo, programa});
  if (const auto* fallo = std::get_if<resolucion::failure_message>(&built)) {
    r.error = configuracion::mensaje_compilador(configuracion::idioma::instancia(), *fallo);
    return r;
  }
  const resolucion::built_tree& construido = std::get<resolucion::built_tree>(built);
  r.piezas = construido.salida();
  for (const resolucion::printed_text& piece : r.piezas) r.salida += piece.texto;
  add_line(r.aviso, configuracion::aviso_construccion(construido.summary(), configuracion::idioma::instancia()));
  r.guard_stopped = static_cast<bool>(construido.summary().stopped_by);

  resolucion::display_tree arbol = resolucion::display_tree_of(construido);
  const auto tree = [&arbol](resolucion::display_sink& sink) { resolucion::recorrer(arbol, sink); };
  const std::optional<cli::node_boxes> boxes = cli::whole_tree_boxes(s.visualizacion, tree);
  std::ostringstream out;
  cli::json_writer writer(out, r.salida, boxes ? &*boxes : nullptr);
  tree(writer);
  writer.finish();
  r.json = std::move(out).str();
  r.nodos = static_cast<int>(arbol.nodes.size());
  arbol_ = std::move(arbol);
  ajustes_ = s;
  return r;
}

drawing_layout sesion::dibujar(int nodos) {
  dibujo_.reset();
  if (!arbol_) return {};
  // The first nodes alone are copied: a step of a big tree copies no more than it draws.
  std::vector<resolucion::display_node> todos = std::move(arbol_->nodes);
  resolucion::display_tree arbol = *arbol_;
  arbol_->nodes = std::move(todos);
  const std::size_t kept = std::min(static_cast<std::size_t>(std::max(nodos, 0)), arbol_->nodes.size());
  arbol.nodes.assign(arbol_->nodes.begin(), arbol_->nodes.begin() + static_cast<std::ptrdiff_t>(kept));
  dibujo_ = std::make_unique<live_drawing>(std::move(arbol), ajustes_);
  return dibujo_->layout();
}

std::vector<std::string> sesion::piezas(const std::vector<std::int32_t>& cuales) const {
  return dibujo_ ? dibujo_->pieces(cuales) : std::vector<std::string>(cuales.size());
}

std::string sesion::dibujo(int nodos) {
  dibujar(nodos);
  return dibujo_ ? dibujo_->svg() : std::string{};
}

std::string sesion::traza(int numero) const {
  const configuracion::idioma& tabla = configuracion::idioma::instancia();
  if (!arbol_ || numero < 1 || numero > static_cast<int>(arbol_->nodes.size())) return {};
  const resolucion::display_node& nodo = arbol_->nodes[static_cast<std::size_t>(numero) - 1];
  if (!resolucion::tiene_traza(nodo)) return {};
  const auto traza = resolucion::unificasf(*arbol_, nodo, tabla);
  if (const auto* fallo = std::get_if<resolucion::failure_message>(&traza))
    return configuracion::mensaje(tabla, *fallo);
  return std::get<std::string>(traza);
}

void sesion::usar_idioma(const std::string& codigo) {
  configuracion::idioma::usar(configuracion::idioma::del_codigo(codigo));
}

}  // namespace web
