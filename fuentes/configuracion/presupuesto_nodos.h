// The memory guard's node budget of a run: the environment variable ARBOLEX_MAX_NODES, else the
// start-up file's max_nodos entry, else the builder's default. A value that is not a node budget is
// rejected with a message in the table's language, and the next source is used.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "configuracion/idioma.h"
#include "configuracion/informacion_construccion.h"

namespace configuracion {

struct presupuesto {
  std::optional<std::size_t> max_nodos;  // unset: the builder's default limits
  std::string aviso;                     // why a value was rejected; empty when none was
};

presupuesto presupuesto_nodos(const informacion_construccion& construccion, const idioma& tabla);
presupuesto presupuesto_nodos(const informacion_construccion& construccion);  // the process's table

}  // namespace configuracion
