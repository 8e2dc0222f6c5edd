// The build that the batch command's options ask for: the one mapping from its options (and the start-up
// settings where they are silent) to a build request, shared by the batch command and the web page.
#pragma once

#include <string>

#include "cli/options.h"
#include "configuracion/informacion_construccion.h"
#include "prolog/random.h"
#include "resolucion/resolver.h"

namespace cli {

// The request; the node budget's warning, when the settings give one, goes to `aviso` (else emptied).
resolucion::build_request request_of(const cli_options& options,
                                     const configuracion::informacion_construccion& construccion,
                                     prolog::random_source& random, std::string& aviso);

}  // namespace cli
