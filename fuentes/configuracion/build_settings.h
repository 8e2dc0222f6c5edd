// The one way from the settings to a build: the request the general and construction settings ask for.
// The program and the batch command both build through it; the batch command writes its command-line
// overrides into the settings first.
#pragma once

#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "configuracion/presupuesto_nodos.h"
#include "prolog/random.h"
#include "resolucion/resolver.h"

namespace configuracion {

// The request for the goal and program files of `general` with the depth, rules, loop detection,
// negation and node budget of `construccion`; the random rules draw from `random`.
resolucion::build_request build_request_for(const informacion_general& general,
                                            const informacion_construccion& construccion,
                                            const presupuesto& budget, prolog::random_source& random);

}  // namespace configuracion
