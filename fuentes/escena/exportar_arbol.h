// A built tree drawn whole, as the program shows it right after a build, and written to a file: the
// batch command's export. It loads and draws the tree through the same items, scene and routine as
// the window, without a canvas: no widget and no display are needed.
#pragma once

#include <filesystem>
#include <optional>

#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"
#include "escena/exportar_escena.h"
#include "resolucion/display_tree.h"

namespace escena {

// Loads the tree into fresh stores with the given settings (the construction settings draw the rule
// indicator), draws it whole and writes the file.
std::optional<export_error> exportar_arbol(resolucion::display_tree arbol, configuracion::informacion_general& infoG,
                                           configuracion::informacion_visualizacion& infoV,
                                           configuracion::informacion_construccion& infoC,
                                           configuracion::informacion_colores& infoCol,
                                           const std::filesystem::path& fichero, export_format formato);

}  // namespace escena
