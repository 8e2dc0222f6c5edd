// The text of the main window's status line: files, tree state, node count, depth and rules.
#pragma once

#include <QString>

#include "interfaz/informacion_construccion.h"
#include "interfaz/informacion_general.h"

namespace interfaz {

QString barra_estado(const informacion_general& general, const informacion_construccion& construccion);

}  // namespace interfaz
