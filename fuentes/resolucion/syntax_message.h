// A syntax error as the message that shows it, as compilers do: where (file, line, column), what (a
// sentence of the language table) and the line itself with a caret under the column.
#pragma once

#include <string_view>

#include "prolog/reader.h"
#include "resolucion/failure.h"

namespace resolucion {

// error_lectura_fichero with: the file's name, the key of the sentence that tells the error
// (sintaxis_<id>), the line, the column (in characters, from 1), and the line of `text` (a window of
// it around the column when it is long) with a caret under the column on a line of its own.
failure_message syntax_message(std::string_view name, std::string_view text, const prolog::syntax_error& error);

// Whether `fallo` was made by syntax_message.
bool is_syntax_message(const failure_message& fallo);

}  // namespace resolucion
