// A scene header that forward-declares what it uses from a lower folder: the layering test accepts it.
#pragma once

namespace resolucion {
struct display_tree;
}  // namespace resolucion

namespace escena {
namespace detail {
struct row {};
}  // namespace detail

void draw(const resolucion::display_tree& tree);
}  // namespace escena
