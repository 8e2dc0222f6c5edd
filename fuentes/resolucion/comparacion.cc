// Profiles of trees and where two trees part.
#include "resolucion/comparacion.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>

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

// `texts` joined, with the variables that no clause named (_G and their creation number, which goes on
// growing from build to build) renumbered by first appearance: two builds name them alike.
std::string comparable(const std::vector<std::string>& texts) {
  std::string out;
  std::vector<std::string_view> seen;
  for (const std::string& text : texts) {
    out += '\x1f';
    for (std::size_t i = 0; i < text.size();) {
      std::size_t end = i + 2;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      const bool fresh =
          text.compare(i, 2, "_G") == 0 && end > i + 2 &&
          (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'));
      if (!fresh) {
        out += text[i++];
        continue;
      }
      const std::string_view name(text.data() + i, end - i);
      auto it = std::find(seen.begin(), seen.end(), name);
      if (it == seen.end()) it = seen.insert(seen.end(), name);
      out += "_G" + std::to_string(it - seen.begin() + 1);
      i = end;
    }
  }
  return out;
}

bool same_node(const display_node& a, const display_node& b) {
  return tipo_de(a) == tipo_de(b) && a.padre == b.padre && comparable(a.objetivo) == comparable(b.objetivo);
}

std::vector<std::string> as_set(const std::vector<std::string>& answers) {
  std::vector<std::string> respuestas;
  for (const std::string& r : answers) respuestas.push_back(comparable({r}));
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
