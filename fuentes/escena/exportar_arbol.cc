// The whole tree on a scene of its own, then in a file's format.
#include "escena/exportar_arbol.h"

#include <utility>

#include "escena/arbol_entero.h"
#include "escena/colores.h"

namespace escena {

// Hands the tree over to con_arbol_entero and turns the scene it passes to the callback into a
// file there and then, so only the finished contents or the error outlive the call.
std::variant<std::string, export_error> dibujar_arbol(resolucion::display_tree arbol,
                                                      configuracion::informacion_general& infoG,
                                                      configuracion::informacion_visualizacion& infoV,
                                                      configuracion::informacion_construccion& infoC,
                                                      configuracion::informacion_colores& infoCol,
                                                      export_format formato, export_options opciones) {
  // Holds an empty string, the variant's first alternative, until the callback assigns its result.
  std::variant<std::string, export_error> file;
  con_arbol_entero(std::move(arbol), infoG, infoV, infoC, infoCol,
                   [&](const escena& scene, const recorrido<informacion_arbol>& nodes) {
                     // Replaces any store the caller set; opciones is a by-value copy, so the
                     // caller's own options stay unchanged. SVG and beamer read this pointer
                     // inside drawing_file.
                     opciones.nodes = &nodes;
                     file = drawing_file(scene, formato, opciones);
                   });
  return file;
}

rgb newest_colour(const configuracion::informacion_colores& infoCol, bool per_success) {
  return color(per_success ? infoCol.colorHastaExito : infoCol.colorPasoAPaso);
}

}  // namespace escena
