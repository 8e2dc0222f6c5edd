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

// A typed array of the values, copied out of the module's memory into a buffer of its own, which the
// worker hands over to the page without a copy.
template <class T>
emscripten::val copy_of(const T* data, std::size_t size) {
  return emscripten::val(emscripten::typed_memory_view(size, data)).call<emscripten::val>("slice");
}

template <class T>
emscripten::val copy_of(const std::vector<T>& v) {
  return copy_of(v.data(), v.size());
}

// build(program, goal, options) -> {error, json (its UTF-8 bytes: a big tree's JSON is a few hundred
// MB, which the page reads only when it needs them), aviso, salida, piezas, guard, nodos}
emscripten::val construir(const std::string& programa, const std::string& objetivo,
                          const emscripten::val& opciones) {
  const auto args = emscripten::vecFromJSArray<std::string>(opciones);
  const resultado r = la_sesion().construir(programa, objetivo, args);
  emscripten::val out = emscripten::val::object();
  out.set("error", r.error);
  out.set("json", copy_of(reinterpret_cast<const std::uint8_t*>(r.json.data()), r.json.size()));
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

// draw(nodes) -> the layout of the drawing of the first `nodes` nodes (live_drawing.h)
emscripten::val dibujar(int nodos) {
  const drawing_layout layout = la_sesion().dibujar(nodos);
  emscripten::val out = emscripten::val::object();
  out.set("cabecera", layout.cabecera);
  out.set("cierre", layout.cierre);
  out.set("cajas", copy_of(layout.cajas));
  out.set("marcas", copy_of(layout.marcas));
  out.set("colores", copy_of(layout.colores));
  out.set("nodos", copy_of(layout.nodos));
  out.set("padres", copy_of(layout.padres));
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
