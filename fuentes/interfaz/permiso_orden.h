// The question before a command named by a start-up file of the working directory first runs: the
// exact command and the file it came from, with the answer kept for that file and command.
#pragma once

#include "configuracion/permisos_ordenes.h"

class QWidget;

namespace interfaz {

// Whether `orden` may run: the answer kept in configuracion::fichero_permisos(), else the user's, asked in a
// question box over `padre` (not running is the default) and then kept.
bool permitir_orden(QWidget* padre, const configuracion::orden_ajena& orden);

}  // namespace interfaz
