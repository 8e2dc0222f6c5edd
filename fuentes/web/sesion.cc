// A build from texts through the batch command's own mapping and writers, kept for drawing and traces.
#include "web/sesion.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <streambuf>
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

// A stream whose bytes go straight to the end of a string: the JSON of a big tree, hundreds of
// megabytes, is not copied out of a string stream once it is written.
class appending_buffer final : public std::streambuf {
 public:
  explicit appending_buffer(std::string& to) : to_(to) {}

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) to_.push_back(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    to_.append(s, static_cast<std::size_t>(n));
    return n;
  }

 private:
  std::string& to_;
};

class appending_stream final : public std::ostream {
 public:
  explicit appending_stream(std::string& to) : std::ostream(nullptr), buffer_(to) { rdbuf(&buffer_); }

 private:
  appending_buffer buffer_;
};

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
  // The last tree and its drawing are of no more use, and their memory is the new build's.
  dibujo_.reset();
  arbol_.reset();
  construido_.reset();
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
  const resolucion::built_tree& construido =
      construido_.emplace(std::get<resolucion::built_tree>(std::move(built)));
  r.piezas = construido.salida();
  for (const resolucion::printed_text& piece : r.piezas) r.salida += piece.texto;
  add_line(r.aviso, configuracion::aviso_construccion(construido.summary(), configuracion::idioma::instancia()));
  r.guard_stopped = static_cast<bool>(construido.summary().stopped_by);

  // As the batch command: the nodes handed over as they are named, no whole display tree kept.
  const auto tree = [&construido](resolucion::display_sink& sink) { construido.hand_over(sink); };
  const std::optional<cli::node_boxes> boxes = cli::whole_tree_boxes(s.visualizacion, tree);
  appending_stream out(r.json);
  cli::json_writer writer(out, r.salida, boxes ? &*boxes : nullptr);
  tree(writer);
  writer.finish();
  r.nodos = construido.summary().numero_nodos;
  ajustes_ = s;
  return r;
}

const resolucion::display_tree& sesion::arbol() {
  if (!arbol_) {
    arbol_ = construido_ ? resolucion::display_tree_of(*construido_) : resolucion::display_tree{};
    construido_.reset();
  }
  return *arbol_;
}

drawing_layout sesion::dibujar(int nodos) {
  dibujo_.reset();
  if (!arbol_ && !construido_) return {};
  const resolucion::display_tree& todo = arbol();
  // The first nodes alone are copied: a step of a big tree copies no more than it draws.
  resolucion::display_tree arbol{
      {}, todo.programa, todo.salida, todo.stopped_by, todo.first_error, todo.after_error_continues};
  const std::size_t kept = std::min(static_cast<std::size_t>(std::max(nodos, 0)), todo.nodes.size());
  arbol.nodes.assign(todo.nodes.begin(), todo.nodes.begin() + static_cast<std::ptrdiff_t>(kept));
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

std::string sesion::traza(int numero) {
  const configuracion::idioma& tabla = configuracion::idioma::instancia();
  if (!arbol_ && !construido_) return {};
  const resolucion::display_tree& todo = arbol();
  if (numero < 1 || numero > static_cast<int>(todo.nodes.size())) return {};
  const resolucion::display_node& nodo = todo.nodes[static_cast<std::size_t>(numero) - 1];
  if (!resolucion::tiene_traza(nodo)) return {};
  const auto traza = resolucion::unificasf(todo, nodo, tabla);
  if (const auto* fallo = std::get_if<resolucion::failure_message>(&traza))
    return configuracion::mensaje(tabla, *fallo);
  return std::get<std::string>(traza);
}

void sesion::usar_idioma(const std::string& codigo) {
  configuracion::idioma::usar(configuracion::idioma::del_codigo(codigo));
}

}  // namespace web
