// What the readers of the start-up and language files share: the texts, in standard term syntax,
// that tell the user why such a file could not be opened or read.
#pragma once

#include <string>
#include <string_view>

#include "prolog/reader.h"

namespace interfaz {

// error(existence_error(source_sink,'<path>'))
std::string missing_file_text(std::string_view path);

// error(syntax_error(<id>),'<path>':<line>)
std::string syntax_error_text(std::string_view path, const prolog::syntax_error& error);

}  // namespace interfaz
