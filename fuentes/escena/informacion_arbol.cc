// A tree item and its two display texts.
#include "escena/informacion_arbol.h"

#include "configuracion/idioma.h"
#include "configuracion/textos_nodo.h"

namespace escena {
namespace {

std::string_view loop_name(resolucion::loop_kind kind) {
  switch (kind) {
    case resolucion::loop_kind::ciclica: return "ciclica";
    case resolucion::loop_kind::repetida: return "repetida";
    case resolucion::loop_kind::ninguno: break;
  }
  return {};
}

}  // namespace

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
  // Braced, not make_unique: clang 14 has no aggregate initialisation from parentheses.
  if (!respuesta_computada.empty() || error)
    leaf_.reset(new leaf_details{std::move(respuesta_computada), std::move(error)});
  poner_textos();
  texto_objetivo.color = color;
}

void informacion_arbol::poner_textos() {
  const configuracion::node_text_fields fields{
      .tipo_nodo = resolucion::nombre(tipo_nodo),
      .numero_nodo = numero_nodo,
      .objetivo = objetivo,
      .indice = indice,
      .respuesta_computada = leaf_ ? std::string_view(leaf_->respuesta_computada) : std::string_view(),
      .ciclo = ciclo,
      .ciclica_o_repetida = loop_name(ciclica_o_repetida),
      .clausula = clausula,
      .error = leaf_ ? leaf_->error.get() : nullptr};
  const configuracion::idioma& tabla = configuracion::idioma::instancia();
  // A leaf or a goal of one literal has one text for both: written once, straight into the item.
  if (tipo_nodo != resolucion::tipo_nodo::nodo || objetivo.size() < 2) {
    texto_completo.clear();
    configuracion::append_texto_completo(texto_completo, fields, tabla);
    seleccionado_.clear();
    return;
  }
  configuracion::node_texts texts = configuracion::a_texto(fields, tabla);
  texto_completo = std::move(texts.completo);
  seleccionado_ = texts.seleccionado == texto_completo ? std::string() : std::move(texts.seleccionado);
}

std::string informacion_arbol::texto_plegado() const {
  return configuracion::formatear(configuracion::idioma::instancia().texto("subarbol_plegado"),
                                  {static_cast<long long>(plegado.nodos), static_cast<long long>(plegado.exitos)});
}

}  // namespace escena
