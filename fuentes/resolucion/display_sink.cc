// Display trees collected from and handed to sinks.
#include "resolucion/display_sink.h"

namespace resolucion {

void tree_collector::begin(const std::vector<display_clause>& programa, const tree_summary& resumen) {
  tree_.programa = programa;
  tree_.stopped_by = resumen.stopped_by;
  tree_.first_error = resumen.first_error;
  tree_.after_error_continues = resumen.after_error_continues;
  tree_.nodes.reserve(static_cast<std::size_t>(resumen.numero_nodos));
}

void tree_collector::node(const display_node& nodo) { tree_.nodes.push_back(nodo); }

void recorrer(const display_tree& arbol, display_sink& sink) {
  sink.begin(arbol.programa, resumen(arbol));
  for (const display_node& nodo : arbol.nodes) sink.node(nodo);
}

}  // namespace resolucion
