// Why a file could not be written, told in the user's language rather than in the system's English.
#pragma once

#include <string>
#include <system_error>

#include "configuracion/idioma.h"

namespace configuracion {

// A sentence for the commonest reasons (no permission, no such folder, a full or read-only disk);
// any other gives its number.
std::string motivo(const std::error_code& error, const idioma& tabla);
std::string motivo(const std::error_code& error);  // with the process's table

// The message of a file that could not be written: its name, then the reason.
std::string error_escritura(const std::string& fichero, const std::error_code& error);

}  // namespace configuracion
