// Resolving the node budget from the environment and the start-up file.
#include "configuracion/presupuesto_nodos.h"

#include <cstdlib>

#include "resolucion/resolver.h"

namespace configuracion {

// A rejected source does not stop the search, so the result can hold both a budget and a warning:
// a bad environment value followed by a good start-up entry gives the entry's budget and an aviso
// naming the variable.
presupuesto presupuesto_nodos(const informacion_construccion& construccion, const idioma& tabla) {
  presupuesto result;
  auto take = [&](const char* origen, std::string_view valor) {
    // Once a budget is set, later values are not even parsed, so their faults go unreported.
    if (result.max_nodos) return;
    result.max_nodos = resolucion::parse_node_budget(valor);
    if (result.max_nodos) return;
    if (!result.aviso.empty()) result.aviso += '\n';
    result.aviso +=
        formatear(tabla.texto("aviso_max_nodos"),
                  {std::string(origen), static_cast<long long>(resolucion::max_node_budget), std::string(valor)});
  };
  // A variable set to nothing is still tried, whereas an empty start-up entry counts as absent.
  if (const char* entorno = std::getenv("ARBOLEX_MAX_NODES")) take("ARBOLEX_MAX_NODES", entorno);
  if (!construccion.max_nodos.empty()) take("arbolex.ini max_nodos", construccion.max_nodos);
  return result;
}

presupuesto presupuesto_nodos(const informacion_construccion& construccion) {
  return presupuesto_nodos(construccion, idioma::instancia());
}

}  // namespace configuracion
