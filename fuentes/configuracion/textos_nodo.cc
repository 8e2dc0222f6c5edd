// Display texts of tree nodes.
#include "configuracion/textos_nodo.h"

#include "resolucion/naming.h"

namespace interfaz {

namespace {

using resolucion::join_goal;

// An inner node: the selected literal between hyphens unless the goal has one literal; a position
// outside the goal falls back to the whole goal rather than reading past it.
node_texts inner_node_texts(const node_text_fields& nodo) {
  const std::string number = std::to_string(nodo.numero_nodo);
  node_texts texts{number + ") " + join_goal(nodo.objetivo), {}};
  const bool in_goal = nodo.indice >= 1 && static_cast<std::size_t>(nodo.indice) <= nodo.objetivo.size();
  if (nodo.objetivo.size() == 1 || !in_goal) {
    texts.seleccionado = texts.completo;
  } else {
    texts.seleccionado = number + ") -" + nodo.objetivo[nodo.indice - 1] + "-";
  }
  return texts;
}

std::string leaf_text(const node_text_fields& nodo, const idioma& tabla) {
  const long long n = nodo.numero_nodo;
  const std::string goal = join_goal(nodo.objetivo);
  if (nodo.tipo_nodo == "exito") {
    return formatear(tabla.texto("exito"), {n, std::string(nodo.respuesta_computada)});
  }
  if (nodo.tipo_nodo == "ciclo") {
    const char* key = nodo.ciclica_o_repetida == "ciclica" ? "ciclo_ciclica" : "ciclo_repetida";
    return formatear(tabla.texto(key), {n, goal, static_cast<long long>(nodo.ciclo)});
  }
  if (nodo.tipo_nodo == "corte") {
    return formatear(tabla.texto("corte"), {n, static_cast<long long>(nodo.clausula)});
  }
  const char* key = nodo.tipo_nodo == "tope" ? "tope" : "fallo";
  return formatear(tabla.texto(key), {n, goal});
}

}  // namespace

node_texts a_texto(const node_text_fields& nodo, const idioma& tabla) {
  if (nodo.tipo_nodo == "nodo") return inner_node_texts(nodo);
  std::string text = leaf_text(nodo, tabla);
  return {text, text};
}

node_texts a_texto(const node_text_fields& nodo) { return a_texto(nodo, idioma::instancia()); }

}  // namespace interfaz
