// The text a node is drawn with under the display settings: its whole goal, its selected literal alone,
// or that literal in place with "…" for the others; with a last line saying how many branches were left
// out when only the paths to successes are drawn; each line cut to the goal width with "…". The layout
// measures, and the screen, printing and every export draw, this one text.
#pragma once

#include <string>
#include <string_view>

#include "configuracion/informacion_visualizacion.h"
#include "escena/informacion_arbol.h"

namespace escena {

// The text uncut: what hovering over the node and its goal window show, made in `buffer`.
std::string_view texto_entero(const informacion_arbol& item, const configuracion::informacion_visualizacion& v,
                              std::string& buffer);

// texto_entero with every line longer than the goal width cut to it, its last character "…"; made in
// `buffer`.
std::string_view texto_mostrado(const informacion_arbol& item, const configuracion::informacion_visualizacion& v,
                                std::string& buffer);

// `text` with every line of more than `width` characters (UTF-8) cut to `width`, the last one "…";
// `text` itself when none is longer or `width` is 0.
std::string_view cortar_lineas(std::string_view text, int width, std::string& buffer);

}  // namespace escena
