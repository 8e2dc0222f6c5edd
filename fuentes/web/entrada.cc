// The module's entry points, called by the page's worker through embind.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cli/json_output.h"
#include "configuracion/idioma.h"
#include "web/sesion.h"

namespace web {
namespace {

sesion& la_sesion() {
  static sesion s;
  return s;
}

// The last tree's JSON, which the worker copies out as bytes (no text made of it here: a big tree's
// JSON is a few hundred MB, which the page reads only when it needs them).
std::string& ultimo_json() {
  static std::string json;
  return json;
}

// build(program, goal, options) -> {error, json (UTF-8 bytes, valid until the next build), aviso,
// salida, piezas, guard, nodos}
emscripten::val construir(const std::string& programa, const std::string& objetivo,
                          const emscripten::val& opciones) {
  const auto args = emscripten::vecFromJSArray<std::string>(opciones);
  std::string().swap(ultimo_json());  // its memory is the new build's
  resultado r = la_sesion().construir(programa, objetivo, args);
  ultimo_json() = std::move(r.json);
  emscripten::val out = emscripten::val::object();
  out.set("error", r.error);
  out.set("json", emscripten::val(emscripten::typed_memory_view(
                      ultimo_json().size(), reinterpret_cast<const std::uint8_t*>(ultimo_json().data()))));
  out.set("aviso", r.aviso);
  out.set("salida", r.salida);
  emscripten::val piezas = emscripten::val::array();
  for (const auto& piece : r.piezas) {
    emscripten::val pieza = emscripten::val::object();
    pieza.set("nodo", piece.nodo);
    pieza.set("texto", piece.texto);
    piezas.call<void>("push", pieza);
  }
  out.set("piezas", piezas);
  out.set("guard", r.guard_stopped);
  out.set("nodos", r.nodos);
  return out;
}

// Typed arrays over the module's memory, valid until the next drawing: the worker copies them.
template <class T>
emscripten::val view(const std::vector<T>& v) {
  return emscripten::val(emscripten::typed_memory_view(v.size(), v.data()));
}

// draw(nodes) -> the layout of the drawing of the first `nodes` nodes (live_drawing.h)
emscripten::val dibujar(int nodos) {
  const drawing_layout& layout = la_sesion().dibujar(nodos);
  emscripten::val out = emscripten::val::object();
  out.set("cabecera", layout.cabecera);
  out.set("cierre", layout.cierre);
  out.set("cajas", view(layout.cajas));
  out.set("marcas", view(layout.marcas));
  out.set("colores", view(layout.colores));
  out.set("nodos", view(layout.nodos));
  out.set("padres", view(layout.padres));
  emscripten::val sueltos = emscripten::val::array();
  for (const auto& [antes, svg] : layout.sueltos) {
    emscripten::val suelto = emscripten::val::object();
    suelto.set("antes", antes);
    suelto.set("svg", svg);
    sueltos.call<void>("push", suelto);
  }
  out.set("sueltos", sueltos);
  return out;
}

// pieces([k, ...]) -> the markup of those pieces of the last drawing, one string each
emscripten::val piezas(const emscripten::val& cuales) {
  const std::vector<std::string> markup = la_sesion().piezas(emscripten::vecFromJSArray<std::int32_t>(cuales));
  emscripten::val out = emscripten::val::array();
  for (const std::string& piece : markup) out.call<void>("push", piece);
  return out;
}

std::string dibujo(int nodos) { return la_sesion().dibujo(nodos); }
std::string traza(int numero) { return la_sesion().traza(numero); }

// Every text of language `codigo`'s table as one JSON object, for the page's own labels.
std::string textos(const std::string& codigo) {
  const configuracion::idioma tabla = configuracion::idioma::del_codigo(codigo);
  std::string out = "{";
  for (const configuracion::text_entry& entry : configuracion::default_texts()) {
    if (out.size() > 1) out += ',';
    cli::append_json_string(out, entry.clave);
    out += ':';
    cli::append_json_string(out, tabla.texto(entry.clave));
  }
  return out + "}";
}

void usar_idioma(const std::string& codigo) { sesion::usar_idioma(codigo); }

}  // namespace
}  // namespace web

EMSCRIPTEN_BINDINGS(arbolex) {
  emscripten::function("construir", &web::construir);
  emscripten::function("dibujar", &web::dibujar);
  emscripten::function("piezas", &web::piezas);
  emscripten::function("dibujo", &web::dibujo);
  emscripten::function("traza", &web::traza);
  emscripten::function("textos", &web::textos);
  emscripten::function("usar_idioma", &web::usar_idioma);
}
