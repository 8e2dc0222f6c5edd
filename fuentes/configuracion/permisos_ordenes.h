// Commands that a start-up file of the working directory names (the external editor): a folder from
// someone else may hold such a file, so its command runs only once the user has agreed, and the
// answer is kept in the user's configuration folder for that file and that very command.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace configuracion {

// A command and the start-up file that asks to run it.
struct orden_ajena {
  std::filesystem::path fichero;  // absolute
  std::string orden;
};

enum class respuesta_orden { sin_respuesta, permitida, rechazada };

// Where the answers are kept: ordenes.ini in the user's configuration folder (empty when the
// environment names no such folder).
std::filesystem::path fichero_permisos();

// Whether a command from the start-up file `fichero` must be agreed to: it lies in the working
// directory, which is not the user's own configuration folder. Any other start-up file is the user's
// own or the installed one.
bool pide_permiso(const std::filesystem::path& fichero);

// The answer kept in `permisos` for that file and that command; a changed command has none.
respuesta_orden respuesta_guardada(const std::filesystem::path& permisos, const orden_ajena& orden);

// Keeps the answer in `permisos` (replacing an earlier one for the same file and command); the
// system's error when it could not be written.
std::optional<std::error_code> guardar_respuesta(const std::filesystem::path& permisos, const orden_ajena& orden,
                                                 bool permitida);

}  // namespace configuracion
