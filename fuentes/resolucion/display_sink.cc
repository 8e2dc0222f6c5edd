// Display trees collected from and handed to sinks.
#include "resolucion/display_sink.h"

namespace resolucion {

void tree_collector::begin(const std::vector<display_clause>& programa, const tree_summary& resumen) {
  tree_.programa = programa;
  tree_.stopped_by = resumen.stopped_by;
  tree_.first_error = resumen.first_error;
  tree_.after_error_continues = resumen.after_error_continues;
  // The summary's node count lets the vector take its space before the first node arrives. The
  // cast would make a negative count enormous, so the count must be zero or more.
  tree_.nodes.reserve(static_cast<std::size_t>(resumen.numero_nodos));
}

// Nodes are kept in the order they arrive, so nodes[i].numero == i + 1 holds only if the sender
// hands them over in pre-order, from 1.
void tree_collector::node(const node_record& nodo) { tree_.nodes.push_back(owned_node(nodo)); }

void recorrer(const display_tree& arbol, display_sink& sink) {
  sink.begin(arbol.programa, resumen(arbol));
  // One buffer serves the whole walk: each lent_node call overwrites the views behind the previous
  // record's objetivo.
  std::vector<std::string_view> goal;
  for (const display_node& nodo : arbol.nodes) sink.node(lent_node(nodo, goal));
}

namespace {

// Every field but the texts and the children, which the two forms hold differently.
template <class To, class From>
To with_plain_fields(const From& from) {
  // Both directions copy through this list, so a new plain field left out of it would silently
  // keep its default in the result.
  To to;
  to.numero = from.numero;
  to.factor_multiplicativo = from.factor_multiplicativo;
  to.nivel = from.nivel;
  to.seleccionado = from.seleccionado;
  to.paso = from.paso;
  to.paso_numero = from.paso_numero;
  to.fin = from.fin;
  to.marca_nodo = from.marca_nodo;
  to.clase = from.clase;
  to.padre = from.padre;
  to.subarbol = from.subarbol;
  to.con_variables = from.con_variables;
  to.subsidiaria = from.subsidiaria;
  to.marco_izquierda = from.marco_izquierda;
  to.marco_derecha = from.marco_derecha;
  to.marco_ultimo = from.marco_ultimo;
  to.error = from.error;
  return to;
}

}  // namespace

display_node owned_node(const node_record& nodo) {
  auto owned = with_plain_fields<display_node>(nodo);
  owned.objetivo.assign(nodo.objetivo.begin(), nodo.objetivo.end());
  owned.sustitucion = nodo.sustitucion;
  owned.objetivo_padre = nodo.objetivo_padre;
  owned.respuesta = nodo.respuesta;
  owned.hijos.assign(nodo.hijos.begin(), nodo.hijos.end());
  return owned;
}

node_record lent_node(const display_node& nodo, std::vector<std::string_view>& goal) {
  auto lent = with_plain_fields<node_record>(nodo);
  goal.assign(nodo.objetivo.begin(), nodo.objetivo.end());
  // The span points into goal's buffer, so it is taken after assign, which may reallocate it. Both
  // goal and nodo must stay unchanged while the record is in use.
  lent.objetivo = goal;
  lent.sustitucion = nodo.sustitucion;
  lent.objetivo_padre = nodo.objetivo_padre;
  lent.respuesta = nodo.respuesta;
  lent.hijos = nodo.hijos;
  return lent;
}

}  // namespace resolucion
