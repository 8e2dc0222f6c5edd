// Drawable kinds and tree summaries of finished display trees.
#include "resolucion/node_kind.h"

#include <algorithm>

namespace resolucion {

const char* nombre(tipo_nodo tipo) {
  switch (tipo) {
    case tipo_nodo::nodo: return "nodo";
    case tipo_nodo::fallo: return "fallo";
    case tipo_nodo::exito: return "exito";
    case tipo_nodo::tope: return "tope";
    case tipo_nodo::ciclo: return "ciclo";
    case tipo_nodo::corte: return "corte";
    case tipo_nodo::error: return "error";
  }
  return "nodo";
}

tipo_nodo tipo_de(end_mark fin, bool has_children, bool goal_empty) {
  switch (fin) {
    // A node whose mark is still `hijos` was not ended by success, limit, loop, cut or error, so
    // having no children means that no step applied and it is drawn as a failure.
    case end_mark::hijos: return has_children ? tipo_nodo::nodo : tipo_nodo::fallo;
    case end_mark::exito: return tipo_nodo::exito;
    case end_mark::tope: return goal_empty ? tipo_nodo::exito : tipo_nodo::tope;
    case end_mark::ciclo: return tipo_nodo::ciclo;
    case end_mark::corte: return tipo_nodo::corte;
    case end_mark::error: return tipo_nodo::error;
  }
  return tipo_nodo::nodo;
}

void contar(tree_summary& summary, tipo_nodo tipo, int nivel) {
  ++summary.numero_nodos;
  // An inner node only adds to the node count; depth and completeness are taken from leaves.
  if (tipo == tipo_nodo::nodo) return;
  summary.maxima_profundidad = std::max(summary.maxima_profundidad, nivel);
  // The flag only ever goes from true to false, so nodes may be counted in any order. Leaves cut
  // or closed by the loop test leave it true.
  if (tipo == tipo_nodo::tope || tipo == tipo_nodo::error) summary.completo = false;
  if (tipo == tipo_nodo::error) summary.error_leaves = true;
}

void contar_error(tree_summary& summary, std::string_view nombre) {
  // The position in error_leaf_kinds is the bit number: "type_error" is at index 1, so it sets the
  // value 2. A name not in the list changes nothing. The mask has 16 bits, so the list must not
  // outgrow them.
  const auto kind = std::ranges::find(error_leaf_kinds, nombre);
  if (kind != error_leaf_kinds.end())
    summary.error_kinds |= static_cast<std::uint16_t>(1u << (kind - error_leaf_kinds.begin()));
}

tree_summary resumen(const display_tree& arbol) {
  tree_summary summary;
  for (const display_node& nodo : arbol.nodes) {
    contar(summary, tipo_de(nodo), nodo.nivel);
    if (nodo.error) contar_error(summary, nodo.error->nombre);
  }
  summary.stopped_by = arbol.stopped_by;
  summary.first_error = arbol.first_error;
  summary.after_error_continues = arbol.after_error_continues;
  // Node numbers start at 1, so first_error 3 reads nodes[2] and 0 means none. A negative number
  // would turn into a huge unsigned one and fail the bound check.
  const auto at = static_cast<std::size_t>(arbol.first_error);
  if (at > 0 && at <= arbol.nodes.size() && arbol.nodes[at - 1].error)
    summary.first_error_term = arbol.nodes[at - 1].error->termino;
  return summary;
}

}  // namespace resolucion
