// A built tree drawn whole, as the program shows it right after a build, into the contents of a file:
// the batch command's export and its LaTeX output. It loads and draws the tree through the same items,
// scene and routine as the window, without a canvas: no widget and no display are needed.
#pragma once

#include <string>
#include <variant>

#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"
#include "escena/exportar_escena.h"
#include "resolucion/display_tree.h"

namespace escena {

// Loads the tree into fresh stores with the given settings (the construction settings draw the rule
// indicator), draws it whole and returns the file in `formato`. The options' store is the fresh one.
std::variant<std::string, export_error> dibujar_arbol(resolucion::display_tree arbol,
                                                      configuracion::informacion_general& infoG,
                                                      configuracion::informacion_visualizacion& infoV,
                                                      configuracion::informacion_construccion& infoC,
                                                      configuracion::informacion_colores& infoCol,
                                                      export_format formato, export_options opciones);

// The colour the slides frame their newest node in: the step-by-step display's, or the one of the
// display up to the next success.
rgb newest_colour(const configuracion::informacion_colores& infoCol, bool per_success);

}  // namespace escena
