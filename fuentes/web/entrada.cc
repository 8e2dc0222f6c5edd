// The module's entry points, called by the page's worker through embind.
#include <emscripten/bind.h>
#include <emscripten/val.h>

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

// build(program, goal, options) -> {error, json, aviso, salida, piezas, guard, nodos}
emscripten::val construir(const std::string& programa, const std::string& objetivo,
                          const emscripten::val& opciones) {
  const auto args = emscripten::vecFromJSArray<std::string>(opciones);
  const resultado r = la_sesion().construir(programa, objetivo, args);
  emscripten::val out = emscripten::val::object();
  out.set("error", r.error);
  out.set("json", r.json);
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
  emscripten::function("dibujo", &web::dibujo);
  emscripten::function("traza", &web::traza);
  emscripten::function("textos", &web::textos);
  emscripten::function("usar_idioma", &web::usar_idioma);
}
