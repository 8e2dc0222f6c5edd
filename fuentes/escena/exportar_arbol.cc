// The whole tree on a scene of its own, then in a file's format.
#include "escena/exportar_arbol.h"

#include <utility>

#include "escena/colores.h"
#include "escena/tree_items.h"
#include "escena/tree_scene.h"

namespace escena {

std::variant<std::string, export_error> dibujar_arbol(resolucion::display_tree arbol,
                                                      configuracion::informacion_general& infoG,
                                                      configuracion::informacion_visualizacion& infoV,
                                                      configuracion::informacion_construccion& infoC,
                                                      configuracion::informacion_colores& infoCol,
                                                      export_format formato, export_options opciones) {
  recorrido<informacion_arbol> recArbol;
  recorrido<informacion_programa> recProg;
  escena scene;
  tree_items items(infoG, infoV, infoCol, recArbol, recProg);
  tree_scene drawing(scene, recArbol, recProg, infoV, infoC, infoG, infoCol);
  items.cargar(std::move(arbol));
  drawing.programa_return();
  opciones.nodes = &recArbol;
  return drawing_file(scene, formato, opciones);
}

rgb newest_colour(const configuracion::informacion_colores& infoCol, bool per_success) {
  return color(per_success ? infoCol.colorHastaExito : infoCol.colorPasoAPaso);
}

}  // namespace escena
