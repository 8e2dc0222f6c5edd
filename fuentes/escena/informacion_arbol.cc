// A tree item and its two display texts.
#include "escena/informacion_arbol.h"

#include "configuracion/idioma.h"

namespace escena {
namespace {

// Gives the loop kind as a word for the node's text; a node outside any loop gets an empty view.
// The views point at string literals, so they stay valid after the call.
std::string_view loop_name(resolucion::loop_kind kind) {
  switch (kind) {
    case resolucion::loop_kind::ciclica: return "ciclica";
    case resolucion::loop_kind::repetida: return "repetida";
    case resolucion::loop_kind::ninguno: break;
  }
  return {};
}

}  // namespace

// Takes over the strings and goal literals by move, but keeps referencia_padre as a plain pointer
// without owning it, so the parent must outlive any use of that link.
informacion_arbol::informacion_arbol(int numero_nodo, double factor_multiplicativo,
                                     std::vector<std::string> objetivo, std::string sustitucion,
                                     std::string objetivo_padre, int nivel, int clausula,
                                     std::string respuesta_computada, resolucion::tipo_nodo tipo_nodo, int corte,
                                     int ciclo, resolucion::loop_kind ciclica_o_repetida,
                                     const informacion_arbol* referencia_padre, posicion arriba_o_abajo, rgb color,
                                     int indice, std::shared_ptr<const resolucion::branch_error> error)
    : numero_nodo(numero_nodo),
      indice(indice),
      factor_multiplicativo(factor_multiplicativo),
      objetivo(std::move(objetivo)),
      sustitucion(std::move(sustitucion)),
      objetivo_padre(std::move(objetivo_padre)),
      nivel(nivel),
      clausula(clausula),
      tipo_nodo(tipo_nodo),
      corte(corte),
      ciclo(ciclo),
      ciclica_o_repetida(ciclica_o_repetida),
      arriba_o_abajo(arriba_o_abajo),
      referencia_padre(referencia_padre) {
  // Only an item with an answer or an error pays for the separate details block here; for the
  // others details_ stays null and the getters answer with empty defaults.
  if (!respuesta_computada.empty() || error) {
    details& d = detailed();
    d.respuesta_computada = std::move(respuesta_computada);
    d.error = std::move(error);
  }
  texto_objetivo.color = color;
}

// Every write to the rare fields that may need a new block goes through here. Readers test
// details_ instead, so asking for a value never allocates.
informacion_arbol::details& informacion_arbol::detailed() {
  if (!details_) details_ = std::make_unique<details>();
  return *details_;
}

void informacion_arbol::poner_marco(double izquierda, double derecha, int ultimo) {
  // An all-zero frame on an item without details is already what the getters report, so nothing is
  // allocated. When details exist the zeros are still written, since they must replace a frame set
  // by an earlier layout.
  if (!details_ && izquierda == 0.0 && derecha == 0.0 && ultimo == 0) return;
  details& d = detailed();
  d.marco_izquierda = izquierda;
  d.marco_derecha = derecha;
  d.marco_ultimo = ultimo;
}

void informacion_arbol::plegar(const subarbol_plegado& oculto) {
  // Expanding a node that has no details changes nothing; with details, the default value
  // overwrites the former collapse. Whether a collapse counts as set is judged by ultimo alone.
  if (details_ || oculto.ultimo != 0) detailed().plegado = oculto;
}

void informacion_arbol::ocultar_hasta(int ultimo) {
  if (details_ || ultimo != 0) detailed().oculto_hasta = ultimo;
}

// Allocates without a test, because the count is at least 1 afterwards.
void informacion_arbol::contar_rama_oculta() { ++detailed().ramas_ocultas; }

void informacion_arbol::quitar_ocultos() {
  // Resets just the two marks of left-out branches; the block stays, as it may also hold the
  // answer, the error, the frame or a collapse.
  if (!details_) return;
  details_->oculto_hasta = 0;
  details_->ramas_ocultas = 0;
}

// The answer is passed as a view and the error as a bare pointer into this item's details, so the
// result must be used while the item is alive and unchanged.
configuracion::node_text_fields informacion_arbol::text_fields() const {
  return {.tipo_nodo = resolucion::nombre(tipo_nodo),
          .numero_nodo = numero_nodo,
          .objetivo = objetivo,
          .indice = indice,
          .respuesta_computada = details_ ? std::string_view(details_->respuesta_computada) : std::string_view(),
          .ciclo = ciclo,
          .ciclica_o_repetida = loop_name(ciclica_o_repetida),
          .clausula = clausula,
          .error = details_ ? details_->error.get() : nullptr};
}

void informacion_arbol::append_texto_completo(std::string& out) const {
  configuracion::append_texto_completo(out, text_fields(), configuracion::idioma::instancia());
}

std::string informacion_arbol::texto_completo() const {
  std::string out;
  append_texto_completo(out);
  return out;
}

std::string informacion_arbol::texto_seleccionado() const {
  // A leaf or a goal of one literal has one text for both.
  if (tipo_nodo != resolucion::tipo_nodo::nodo || objetivo.size() < 2) return texto_completo();
  return configuracion::a_texto(text_fields(), configuracion::idioma::instancia()).seleccionado;
}

std::string informacion_arbol::texto_plegado() const {
  return configuracion::formatear(
      configuracion::idioma::instancia().texto("subarbol_plegado"),
      {static_cast<long long>(plegado().nodos), static_cast<long long>(plegado().exitos)});
}

}  // namespace escena
