// Why a drawing could not be exported, in the user's language: the one text the program's message box
// and the batch command both show.
#pragma once

#include <string>

#include "escena/exportar_escena.h"

namespace escena {

std::string mensaje_exportacion(const std::string& fichero, const export_error& error);

}  // namespace escena
