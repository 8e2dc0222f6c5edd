// The whole tree on a scene of its own, then to a file.
#include "escena/exportar_arbol.h"

#include <utility>

#include "escena/arbol_entero.h"

namespace escena {

std::optional<export_error> exportar_arbol(resolucion::display_tree arbol, configuracion::informacion_general& infoG,
                                           configuracion::informacion_visualizacion& infoV,
                                           configuracion::informacion_construccion& infoC,
                                           configuracion::informacion_colores& infoCol,
                                           const std::filesystem::path& fichero, export_format formato) {
  std::optional<export_error> error;
  con_arbol_entero(std::move(arbol), infoG, infoV, infoC, infoCol,
                   [&](const escena& scene) { error = write_drawing(scene, fichero, formato); });
  return error;
}

}  // namespace escena
