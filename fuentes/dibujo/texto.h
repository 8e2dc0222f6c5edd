// Texts of the language table as Qt strings, for the widgets of the program. The table itself knows
// nothing of Qt: the batch command uses it too.
#pragma once

#include <QString>

#include <initializer_list>
#include <string_view>

#include "configuracion/idioma.h"

namespace dibujo {

// The current text of a key of the process's table.
inline QString texto(std::string_view clave) {
  return QString::fromStdString(configuracion::idioma::instancia().texto(clave));
}

// The text of a key with its directives filled from `args`.
inline QString texto(std::string_view clave, std::initializer_list<configuracion::texto_arg> args) {
  return QString::fromStdString(configuracion::formatear(configuracion::idioma::instancia().texto(clave), args));
}

}  // namespace dibujo
