// The settings of one run of the batch command's options: the start-up file's, with the options over
// them, and the build they ask for through the one mapping of settings to a build. Shared by the batch
// command and the web page, which takes the same options.
#pragma once

#include "cli/options.h"
#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"
#include "configuracion/presupuesto_nodos.h"
#include "prolog/random.h"
#include "resolucion/resolver.h"

namespace cli {

// The start-up file's settings, which each set of options goes over.
struct startup_settings {
  configuracion::informacion_general general;
  configuracion::informacion_construccion construccion;
  configuracion::presupuesto budget;
};

// The command line's settings over the start-up file's: the files, the depth and the rules always, the
// other settings when given.
void apply_overrides(const cli_options& options, configuracion::informacion_general& general,
                     configuracion::informacion_construccion& construccion,
                     configuracion::informacion_visualizacion& visualizacion);

// The node budget of a run: the options' when they give one, else the start-up's.
configuracion::presupuesto budget_of(const cli_options& options, const configuracion::presupuesto& inicio);

// The build `options` ask for over the start-up file's settings.
resolucion::build_request build_request(const cli_options& options, const startup_settings& inicio,
                                        prolog::random_source& random);

}  // namespace cli
