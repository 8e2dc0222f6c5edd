// Profiles of trees and where two trees part.
#include "resolucion/comparacion.h"

#include <algorithm>
#include <cstddef>

#include "resolucion/node_kind.h"

namespace resolucion {

tree_profile perfil(const display_tree& arbol) {
  tree_profile p;
  p.nodos = static_cast<int>(arbol.nodes.size());
  p.profundidad = resumen(arbol).maxima_profundidad;
  // A subsidiary tree is the run of nodes from its root to marco_ultimo; the runs nest.
  int inside_until = 0;
  for (const display_node& nodo : arbol.nodes) {
    if (nodo.subsidiaria) inside_until = std::max(inside_until, nodo.marco_ultimo);
    if (nodo.numero <= inside_until || tipo_de(nodo) != tipo_nodo::exito) continue;
    ++p.exitos;
    p.respuestas.push_back(nodo.respuesta);
  }
  return p;
}

namespace {

bool same_node(const display_node& a, const display_node& b) {
  return a.objetivo == b.objetivo && tipo_de(a) == tipo_de(b) && a.padre == b.padre;
}

std::vector<std::string> as_set(std::vector<std::string> respuestas) {
  std::sort(respuestas.begin(), respuestas.end());
  respuestas.erase(std::unique(respuestas.begin(), respuestas.end()), respuestas.end());
  return respuestas;
}

}  // namespace

tree_comparison comparar(const display_tree& izquierdo, const display_tree& derecho) {
  tree_comparison c{perfil(izquierdo), perfil(derecho)};
  c.respuestas_iguales = as_set(c.izquierdo.respuestas) == as_set(c.derecho.respuestas);
  const std::size_t common = std::min(izquierdo.nodes.size(), derecho.nodes.size());
  std::size_t k = 0;
  while (k < common && same_node(izquierdo.nodes[k], derecho.nodes[k])) ++k;
  if (k < std::max(izquierdo.nodes.size(), derecho.nodes.size())) c.primera_diferencia = static_cast<int>(k) + 1;
  return c;
}

}  // namespace resolucion
