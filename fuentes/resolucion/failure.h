// Why a build or a read failed, as a language-table key with its arguments; the caller that shows it
// fills the key's text with the formatter. The core never holds the texts themselves.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace resolucion {

struct failure_message {
  std::string key;  // error_nombre_fichero, error_lectura_fichero, error_creacion_arbol, error_falta_memoria
  std::vector<std::variant<std::string, long long>> args;
};

}  // namespace resolucion

namespace resolucion {

// A value, or the message that says why there is none.
template <class T>
using or_failure = std::variant<T, failure_message>;

}  // namespace resolucion
