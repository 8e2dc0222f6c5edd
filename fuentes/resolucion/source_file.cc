/*
 * Reads the goal and program files and turns each file status other than a successful read into a
 * failure_message, so that a source_texts holds a text or a reason for each file.
 */
#include "resolucion/source_file.h"

#include "resolucion/hbvs.h"

namespace resolucion {

std::optional<failure_message> unreadable_file(prolog::file_status status, std::string_view shown,
                                               std::size_t max_bytes) {
  switch (status) {
    case prolog::file_status::read: return std::nullopt;
    case prolog::file_status::not_regular: return failure_message{"fichero_no_regular", {std::string(shown)}};
    // The limit is shown in units of 2^20 bytes, rounded down: 5242880 gives 5.
    case prolog::file_status::too_large:
      return failure_message{"fichero_demasiado_grande",
                             {std::string(shown), static_cast<long long>(max_bytes >> 20)}};
    case prolog::file_status::cannot_open: break;
  }
  return failure_message{"error_nombre_fichero", {std::string(shown)}};
}

or_failure<std::string> leer_fuente(std::string_view name) {
  std::string text;
  // The completed name opens the file, while messages get the name as typed.
  const auto status = prolog::read_text_file(nombre_completo(name), text, prolog::largest_source_file);
  if (auto refused = unreadable_file(status, name, prolog::largest_source_file)) return *refused;
  return text;
}

source_texts leer_fuentes(std::string_view objetivo, std::string_view programa) {
  return {leer_fuente(objetivo), leer_fuente(programa)};
}

}  // namespace resolucion
