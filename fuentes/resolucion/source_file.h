// The one way the front ends read the files a tree is built from, and the message for a file that
// was not read (also used for the start-up and language files).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "prolog/text_file.h"
#include "resolucion/failure.h"

namespace resolucion {

// Why `shown` was not read, as a message: error_nombre_fichero (cannot be opened),
// fichero_no_regular (a FIFO, device, directory or socket) or fichero_demasiado_grande (more than
// `max_bytes`); nullopt when it was read.
std::optional<failure_message> unreadable_file(prolog::file_status status, std::string_view shown,
                                               std::size_t max_bytes);

// The text of the program or goal file `name` as the user typed it (".pl" appended when missing,
// see nombre_completo), or why it was not read; messages name the file as typed.
or_failure<std::string> leer_fuente(std::string_view name);

// The goal and program texts a tree is built from, each as read by leer_fuente: the text, or why
// there is none (told only when the build comes to that file: a goal that does not read is told first).
struct source_texts {
  or_failure<std::string> objetivo;
  or_failure<std::string> programa;
};

// The goal file's text and the program file's (leer_fuente).
source_texts leer_fuentes(std::string_view objetivo, std::string_view programa);

}  // namespace resolucion
