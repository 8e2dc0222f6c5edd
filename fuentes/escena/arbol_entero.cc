// The whole tree on a scene of its own.
#include "escena/arbol_entero.h"

#include <utility>

namespace escena {

// The two stores and the scene are declared before items_ and drawing_, so they already exist when
// those two bind to them; keep that order in the class.
arbol_entero::arbol_entero(resolucion::display_tree arbol, configuracion::informacion_general& infoG,
                           configuracion::informacion_visualizacion& infoV,
                           configuracion::informacion_construccion& infoC,
                           configuracion::informacion_colores& infoCol)
    : items_(infoG, infoV, infoCol, arbol_, programa_),
      drawing_(scene_, arbol_, programa_, infoV, infoC, infoG, infoCol) {
  // The stores must be filled before the next call draws from them.
  items_.cargar(std::move(arbol));
  drawing_.programa_return();
}

void con_arbol_entero(resolucion::display_tree arbol, configuracion::informacion_general& infoG,
                      configuracion::informacion_visualizacion& infoV,
                      configuracion::informacion_construccion& infoC, configuracion::informacion_colores& infoCol,
                      const uso_escena& use) {
  // The scene and store die when this function returns, so `use` must not keep references to them.
  const arbol_entero whole(std::move(arbol), infoG, infoV, infoC, infoCol);
  use(whole.scene(), whole.nodos());
}

}  // namespace escena
