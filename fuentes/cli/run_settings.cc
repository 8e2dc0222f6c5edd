// Options over the start-up settings, and the build they ask for.
#include "cli/run_settings.h"

#include "configuracion/build_settings.h"

namespace cli {

// Lays one run's options over the start-up settings and turns the result into a build request.
// build_request copies the general and construction settings, has apply_overrides write the
// options into the copies, and passes them with the budget chosen by budget_of to
// configuracion::build_request_for. The start-up settings are only read, so the same ones can
// serve run after run.
void apply_overrides(const cli::cli_options& options, configuracion::informacion_general& general,
                     configuracion::informacion_construccion& construccion,
                     configuracion::informacion_visualizacion& visualizacion) {
  general.programa = options.programa;
  general.objetivo = options.objetivo;
  construccion.nivel = options.nivel;
  construccion.regla_busqueda = options.regla_busqueda;
  construccion.regla_seleccion = options.regla_seleccion;
  // From here on the test asks whether the option was given, not what it says: one given as false
  // still replaces a start-up true.
  if (options.deteccion_ciclos) construccion.deteccion_ciclos = *options.deteccion_ciclos;
  if (options.negacion) construccion.negacion = *options.negacion;
  if (options.unknown_fails)
    construccion.desconocido =
        *options.unknown_fails ? resolucion::desconocido::fallo : resolucion::desconocido::error;
  if (options.after_error_continues)
    construccion.tras_error =
        *options.after_error_continues ? resolucion::tras_error::seguir : resolucion::tras_error::parar;
  if (options.biblioteca) construccion.biblioteca = *options.biblioteca;
  if (options.ajuste_textos) visualizacion.ajuste_textos = *options.ajuste_textos;
  if (options.etiqueta_arcos) visualizacion.etiqueta_arcos = *options.etiqueta_arcos;
  if (options.objetivo_mostrado) visualizacion.objetivo_mostrado = *options.objetivo_mostrado;
  if (options.hide_failures) visualizacion.hide_failures = *options.hide_failures;
  if (options.goal_width) visualizacion.goal_width = *options.goal_width;
}

configuracion::presupuesto budget_of(const cli::cli_options& options, const configuracion::presupuesto& inicio) {
  // The start-up budget is passed on whole, while one made from the options leaves its second
  // member empty.
  return options.max_nodes ? configuracion::presupuesto{options.max_nodes, {}} : inicio;
}

resolucion::build_request build_request(const cli::cli_options& options, const startup_settings& inicio,
                                        prolog::random_source& random) {
  configuracion::informacion_general general = inicio.general;
  configuracion::informacion_construccion construccion = inicio.construccion;
  // apply_overrides must have display settings to write to, but a build request takes none, so
  // these are filled and dropped.
  configuracion::informacion_visualizacion ignored;
  apply_overrides(options, general, construccion, ignored);
  return configuracion::build_request_for(general, construccion, budget_of(options, inicio.budget), random);
}

}  // namespace cli
