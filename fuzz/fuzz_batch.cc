// The batch command's whole pipeline on one program and one goal: read both files, build the tree, lay it
// out, write it as text and as JSON, and write the unification traces of its first nodes. The text and
// the JSON must be valid UTF-8, and the JSON one well-formed document.
//
// Input: a byte of rules (bits 0-1 the search rule, 2-3 the selection rule, 4 cycle detection, 5
// negation), a byte giving the depth limit, then the program's text, a NUL byte, and the goal's text.
// Builds are bounded (a small node budget, depth at most 16) so that each input runs quickly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "cli/json_output.h"
#include "cli/text_output.h"
#include "configuracion/idioma.h"
#include "configuracion/textos_nodo.h"
#include "fuzz/json_check.h"
#include "fuzz/scratch_file.h"
#include "fuzz/utf8.h"
#include "prolog/random.h"
#include "resolucion/resolver.h"
#include "resolucion/unifica_sf.h"

namespace {

constexpr std::size_t node_budget = 400;
constexpr int traces = 4;

void check_utf8(std::string_view text) {
  if (!fuzz::valid_utf8(text)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return -1;
  static const configuracion::idioma tabla;  // the default texts: no file of the user's is read
  const std::uint8_t rules = data[0];
  const std::string_view rest = fuzz::as_text(data + 2, size - 2);
  const std::size_t nul = rest.find('\0');
  const std::string_view programa = rest.substr(0, nul);
  const std::string_view objetivo = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);

  prolog::random_source random(rules);
  resolucion::build_request request(random);
  request.programa = fuzz::scratch().write("programa.pl", programa).string();
  request.objetivo = fuzz::scratch().write("objetivo.pl", objetivo).string();
  request.regla_busqueda = static_cast<resolucion::busqueda>((rules & 3) % 3);
  request.regla_seleccion = static_cast<resolucion::seleccion>((rules >> 2 & 3) % 3);
  request.deteccion_ciclos = rules & 16;
  request.negacion = rules & 32;
  request.nivel = 1 + data[1] % 16;
  request.max_nodes = node_budget;

  auto built =
      resolucion::build_and_lay_out(request, resolucion::leer_fuentes(request.objetivo, request.programa));
  if (const auto* fallo = std::get_if<resolucion::failure_message>(&built)) {
    check_utf8(configuracion::mensaje(tabla, *fallo));
    return 0;
  }
  const resolucion::built_tree& construido = std::get<resolucion::built_tree>(built);
  std::string salida;
  for (const resolucion::printed_text& piece : construido.salida()) salida += piece.texto;
  check_utf8(salida);
  check_utf8(configuracion::aviso_construccion(construido.summary(), tabla));

  std::ostringstream text;
  cli::text_writer text_writer(text);
  construido.hand_over(text_writer);
  check_utf8(text.str());

  resolucion::tree_collector collector;
  construido.hand_over(collector);
  const resolucion::display_tree arbol = collector.take();
  std::ostringstream json;
  cli::json_writer json_writer(json, salida);
  resolucion::recorrer(arbol, json_writer);
  json_writer.finish();
  check_utf8(json.str());
  if (!fuzz::json_check(json.str()).well_formed()) std::abort();

  int left = traces;
  for (const resolucion::display_node& nodo : arbol.nodes) {
    if (left == 0) break;
    if (!resolucion::tiene_traza(nodo)) continue;
    --left;
    const auto traza = resolucion::unificasf(arbol, nodo, tabla);
    if (const auto* texto = std::get_if<std::string>(&traza)) check_utf8(*texto);
  }
  return 0;
}
