// The display commands on the scene, each followed by the notice that it changed.
#include "escena/tree_scene.h"

namespace escena {

// model_ draws through this object's private view overrides, which forward to graphicals_;
// graphicals_ is declared before model_, so it already exists when model_ is constructed and is
// destroyed after it.
tree_scene::tree_scene(escena& scene, recorrido<informacion_arbol>& recArbol,
                       recorrido<informacion_programa>& recProg, configuracion::informacion_visualizacion& infoV,
                       configuracion::informacion_construccion& infoC, configuracion::informacion_general& infoG,
                       configuracion::informacion_colores& infoCol)
    : recArbol(recArbol),
      recProg(recProg),
      infoG(infoG),
      graphicals_(scene, recArbol, recProg, infoV, infoC, infoG, infoCol),
      model_(*this, recArbol, recProg, infoG, infoCol) {}

void tree_scene::programa_return() {
  model_.programa_return();
  changed();
}

void tree_scene::iniciar() {
  model_.iniciar();
  changed();
}

void tree_scene::paso_a_paso() {
  model_.paso_a_paso();
  changed();
}

void tree_scene::hasta_exito() {
  model_.hasta_exito();
  changed();
}

bool tree_scene::hasta_punto_de_ruptura() {
  // A false from the model skips changed(), so a canvas is not told to repaint; the other commands
  // here notify whatever the model did.
  if (!model_.hasta_punto_de_ruptura()) return false;
  changed();
  return true;
}

void tree_scene::hasta_indice() {
  model_.hasta_indice();
  changed();
}

void tree_scene::toggle_break_point(informacion_programa& clausula) {
  // Goes straight to the graphicals without passing through model_, so the notice has to be given
  // here as well.
  graphicals_.toggle_break_point(clausula);
  changed();
}

}  // namespace escena
