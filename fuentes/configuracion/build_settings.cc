// Settings to build request.
#include "configuracion/build_settings.h"

namespace configuracion {
namespace {

// A rule's name that is none of the others means the random rule.
resolucion::busqueda search_rule(const std::string& nombre) {
  if (nombre == "arriba") return resolucion::busqueda::arriba;
  if (nombre == "abajo") return resolucion::busqueda::abajo;
  return resolucion::busqueda::indeterminada;
}

resolucion::seleccion selection_rule(const std::string& nombre) {
  if (nombre == "izquierda") return resolucion::seleccion::izquierda;
  if (nombre == "derecha") return resolucion::seleccion::derecha;
  return resolucion::seleccion::indeterminada;
}

}  // namespace

resolucion::build_request build_request_for(const informacion_general& general,
                                            const informacion_construccion& construccion,
                                            const presupuesto& budget, prolog::random_source& random) {
  resolucion::build_request request(random);
  request.objetivo = general.objetivo;
  request.programa = general.programa;
  request.nivel = construccion.nivel;
  request.regla_busqueda = search_rule(construccion.regla_busqueda);
  request.regla_seleccion = selection_rule(construccion.regla_seleccion);
  request.deteccion_ciclos = construccion.ciclos_activados();
  request.negacion = construccion.negacion_activada();
  request.max_nodes = budget.max_nodos;
  return request;
}

}  // namespace configuracion
