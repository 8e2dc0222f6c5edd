// Display texts of tree nodes.
#include "configuracion/textos_nodo.h"

#include <algorithm>

#include "resolucion/failure.h"
#include "resolucion/naming.h"

namespace interfaz {

std::string explicacion_error(const resolucion::branch_error& error, const idioma& tabla) {
  if (error.nombre == "instantiation_error" && !error.culpable.empty())
    return formatear(tabla.texto("error_instanciacion"), {error.culpable});
  if (error.nombre == "type_error" && !error.culpable.empty())
    return formatear(tabla.texto("error_tipo"), {error.culpable, error.esperado});
  if (error.nombre == "domain_error" && !error.culpable.empty())
    return formatear(tabla.texto("error_dominio"), {error.culpable, error.esperado});
  if (error.nombre == "evaluation_error") return formatear(tabla.texto("error_evaluacion"), {error.esperado});
  if (error.nombre == "representation_error")
    return formatear(tabla.texto("error_representacion"), {error.esperado});
  if (error.nombre == "resource_error") return formatear(tabla.texto("error_recursos"), {error.esperado});
  return "error";  // nothing to add to the error term itself
}

std::string aviso_construccion(const resolucion::tree_summary& resumen, const idioma& tabla) {
  std::string aviso;
  if (resumen.budget_exhausted) aviso = mensaje(tabla, {"error_falta_memoria", {}});
  if (resumen.error_leaves) {
    if (!aviso.empty()) aviso += "\n\n";
    aviso += formatear(tabla.texto("aviso_errores"), {});
  }
  return aviso;
}

std::string aviso_construccion(const resolucion::display_tree& arbol, const idioma& tabla) {
  return aviso_construccion(resolucion::resumen(arbol), tabla);
}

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
  if (nodo.tipo_nodo == "error" && nodo.error) {
    const std::string explicacion = explicacion_error(*nodo.error, tabla);
    return formatear(tabla.texto("error"), {n, goal, explicacion, nodo.error->termino});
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
