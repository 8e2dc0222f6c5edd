// The tree and program as one JSON object with fixed keys, for external checks and scripts.
// Written in one buffered pass over the pre-order nodes, without recursion.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "resolucion/display_tree.h"

namespace cli {

// Appends `text` as a JSON string (quotes included): UTF-8 passes through, control characters,
// quotes and backslashes are escaped.
void append_json_string(std::string& out, std::string_view text);

// `salida` is what the program printed during the build.
void write_json(std::ostream& out, const resolucion::display_tree& arbol, std::string_view salida);

}  // namespace cli
