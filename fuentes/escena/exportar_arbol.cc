// The whole tree on a scene of its own, then to a file.
#include "escena/exportar_arbol.h"

#include <utility>

#include "escena/tree_items.h"
#include "escena/tree_scene.h"

namespace escena {

std::optional<export_error> exportar_arbol(resolucion::display_tree arbol, configuracion::informacion_general& infoG,
                                           configuracion::informacion_visualizacion& infoV,
                                           configuracion::informacion_construccion& infoC,
                                           configuracion::informacion_colores& infoCol,
                                           const std::filesystem::path& fichero, export_format formato) {
  recorrido<informacion_arbol> recArbol;
  recorrido<informacion_programa> recProg;
  escena scene;
  tree_items items(infoG, infoV, infoCol, recArbol, recProg);
  tree_scene drawing(scene, recArbol, recProg, infoV, infoC, infoG, infoCol);
  items.cargar(std::move(arbol));
  drawing.programa_return();
  return write_drawing(scene, fichero, formato);
}

}  // namespace escena
