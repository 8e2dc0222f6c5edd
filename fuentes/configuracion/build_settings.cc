// Settings to build request.
#include "configuracion/build_settings.h"

#include "configuracion/data_paths.h"

namespace configuracion {

// Copies the settings one by one into a new request, neither checking nor adjusting them, so
// overrides must already be in place. The library's path is looked up in the data folders at each
// call.
resolucion::build_request build_request_for(const informacion_general& general,
                                            const informacion_construccion& construccion,
                                            const presupuesto& budget, prolog::random_source& random) {
  resolucion::build_request request(random);
  request.objetivo = general.objetivo;
  request.programa = general.programa;
  request.nivel = construccion.nivel;
  request.regla_busqueda = construccion.regla_busqueda;
  request.regla_seleccion = construccion.regla_seleccion;
  request.deteccion_ciclos = construccion.deteccion_ciclos;
  request.negacion = construccion.negacion;
  request.unknown_procedures = construccion.desconocido;
  request.after_error = construccion.tras_error;
  request.biblioteca = construccion.biblioteca;
  request.fichero_biblioteca = fichero_biblioteca();
  // Taken from the budget and not from construccion.max_nodos, which holds the start-up file's
  // text.
  request.max_nodes = budget.max_nodos;
  return request;
}

}  // namespace configuracion
