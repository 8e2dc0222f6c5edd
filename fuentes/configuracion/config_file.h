// The text, in standard term syntax, that tells the user where the start-up file could not be read.
#pragma once

#include <string>
#include <string_view>

#include "prolog/reader.h"

namespace interfaz {

// error(syntax_error(<id>),'<path>':<line>)
std::string syntax_error_text(std::string_view path, const prolog::syntax_error& error);

}  // namespace interfaz
