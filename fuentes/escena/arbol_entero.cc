// The whole tree on a scene of its own.
#include "escena/arbol_entero.h"

#include <utility>

#include "escena/tree_items.h"
#include "escena/tree_scene.h"

namespace escena {

void con_arbol_entero(resolucion::display_tree arbol, configuracion::informacion_general& infoG,
                      configuracion::informacion_visualizacion& infoV,
                      configuracion::informacion_construccion& infoC, configuracion::informacion_colores& infoCol,
                      const uso_escena& use) {
  recorrido<informacion_arbol> recArbol;
  recorrido<informacion_programa> recProg;
  escena scene;
  tree_items items(infoG, infoV, infoCol, recArbol, recProg);
  tree_scene drawing(scene, recArbol, recProg, infoV, infoC, infoG, infoCol);
  items.cargar(std::move(arbol));
  drawing.programa_return();
  use(scene, recArbol);
}

}  // namespace escena
