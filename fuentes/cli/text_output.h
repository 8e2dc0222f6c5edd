// The tree as plain text for a terminal: one node per line, indented by depth, with its arc label,
// number, goal and end mark.
#pragma once

#include <ostream>

#include "resolucion/display_tree.h"

namespace cli {

void write_text(std::ostream& out, const resolucion::display_tree& arbol);

}  // namespace cli
