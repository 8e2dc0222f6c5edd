// The text of the main window's status line: files, tree state, node count, depth and rules, then the
// depth limit and whether loop detection is on.
#pragma once

#include <QString>

#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"

namespace interfaz {

QString barra_estado(const configuracion::informacion_general& general, const configuracion::informacion_construccion& construccion);

}  // namespace interfaz
