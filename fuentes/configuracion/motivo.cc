/*
 * Turns a system error into a sentence of the language table. The overloads without a table use
 * the process's own, and error_escritura puts the file name before the reason.
 */
#include "configuracion/motivo.h"

namespace configuracion {

std::string motivo(const std::error_code& error, const idioma& tabla) {
  // Maps the platform's own code to the portable condition, so the same comparisons work whatever
  // numbers the system uses.
  const std::error_condition condition = error.default_error_condition();
  if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted)
    return tabla.texto("motivo_permiso");
  if (condition == std::errc::no_such_file_or_directory || condition == std::errc::not_a_directory)
    return tabla.texto("motivo_no_existe");
  if (condition == std::errc::no_space_on_device || condition == std::errc::file_too_large)
    return tabla.texto("motivo_espacio");
  if (condition == std::errc::read_only_file_system) return tabla.texto("motivo_solo_lectura");
  // The number shown is the system's original one, not the mapped condition's.
  return formatear(tabla.texto("motivo_otro"), {static_cast<long long>(error.value())});
}

std::string motivo(const std::error_code& error) { return motivo(error, idioma::instancia()); }

std::string error_escritura(const std::string& fichero, const std::error_code& error) {
  return formatear(idioma::instancia().texto("error_escritura"), {fichero, motivo(error)});
}

}  // namespace configuracion
