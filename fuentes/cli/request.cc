// Options to a build request.
#include "cli/request.h"

#include "configuracion/presupuesto_nodos.h"

namespace cli {
namespace {

// Builds the request for one tree from the command's options and the start-up settings. An option
// that was given wins; the optional ones left unset fall back on the construction settings, and
// the node budget may bring a warning with it, handed back through aviso. The request is made
// around the caller's random source.
resolucion::busqueda search_rule(const std::string& name) {
  if (name == "arriba") return resolucion::busqueda::arriba;
  if (name == "abajo") return resolucion::busqueda::abajo;
  return resolucion::busqueda::indeterminada;
}

resolucion::seleccion selection_rule(const std::string& name) {
  if (name == "izquierda") return resolucion::seleccion::izquierda;
  if (name == "derecha") return resolucion::seleccion::derecha;
  return resolucion::seleccion::indeterminada;
}

}  // namespace

resolucion::build_request request_of(const cli_options& options,
                                     const configuracion::informacion_construccion& construccion,
                                     prolog::random_source& random, std::string& aviso) {
  // Emptied first, so a caller that reuses the string never sees the warning of an earlier
  // request.
  aviso.clear();
  resolucion::build_request request(random);
  request.programa = options.programa;
  request.objetivo = options.objetivo;
  request.nivel = options.nivel;
  request.regla_busqueda = search_rule(options.regla_busqueda);
  request.regla_seleccion = selection_rule(options.regla_seleccion);
  // value_or tests whether the option was given, not whether it is true: an explicit false from
  // --no-cycles overrides settings that turn detection on.
  request.deteccion_ciclos = options.deteccion_ciclos.value_or(construccion.ciclos_activados());
  request.negacion = options.negacion.value_or(construccion.negacion_activada());
  request.unknown_procedures = options.unknown_fails.value_or(construccion.unknown_fails())
                                   ? resolucion::desconocido::fallo
                                   : resolucion::desconocido::error;
  request.after_error = options.after_error_continues.value_or(construccion.after_error_continues())
                            ? resolucion::tras_error::seguir
                            : resolucion::tras_error::parar;
  // A budget given as an option skips the settings' budget altogether, and its warning too.
  if (options.max_nodes) {
    request.max_nodes = options.max_nodes;
  } else {
    const configuracion::presupuesto presupuesto = configuracion::presupuesto_nodos(construccion);
    aviso = presupuesto.aviso;
    request.max_nodes = presupuesto.max_nodos;
  }
  return request;
}

}  // namespace cli
