// Error texts of the configuration file readers.
#include "configuracion/config_file.h"

#include "prolog/writer.h"

namespace interfaz {

std::string syntax_error_text(std::string_view path, const prolog::syntax_error& error) {
  return "error(syntax_error(" + prolog::quoted_atom(error.id) + ")," + prolog::quoted_atom(path) +
         ":" + std::to_string(error.line) + ")";
}

}  // namespace interfaz
