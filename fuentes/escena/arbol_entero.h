// A built tree loaded and drawn whole on a scene of its own, as the program shows it right after a
// build, without a canvas: what the batch command's export and the web page's drawing start from.
#pragma once

#include <functional>

#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"
#include "escena/escena.h"
#include "escena/informacion_arbol.h"
#include "escena/informacion_programa.h"
#include "escena/recorrido.h"
#include "escena/tree_items.h"
#include "escena/tree_scene.h"
#include "resolucion/display_tree.h"

namespace escena {

// The tree loaded into stores of its own with the given settings (the construction settings draw the
// rule indicator) and drawn whole; the settings must outlive it.
class arbol_entero {
 public:
  arbol_entero(resolucion::display_tree arbol, configuracion::informacion_general& infoG,
               configuracion::informacion_visualizacion& infoV, configuracion::informacion_construccion& infoC,
               configuracion::informacion_colores& infoCol);
  arbol_entero(const arbol_entero&) = delete;
  arbol_entero& operator=(const arbol_entero&) = delete;

  const escena& scene() const { return scene_; }
  const recorrido<informacion_arbol>& nodos() const { return arbol_; }

 private:
  recorrido<informacion_arbol> arbol_;
  recorrido<informacion_programa> programa_;
  escena scene_;
  // The loader and the drawing as the program has them; they hold on to the stores and the scene.
  tree_items items_;
  tree_scene drawing_;
};

// An arbol_entero handed, scene and node store, to `use` while it lives.
using uso_escena = std::function<void(const escena&, const recorrido<informacion_arbol>&)>;
void con_arbol_entero(resolucion::display_tree arbol, configuracion::informacion_general& infoG,
                      configuracion::informacion_visualizacion& infoV,
                      configuracion::informacion_construccion& infoC, configuracion::informacion_colores& infoCol,
                      const uso_escena& use);

}  // namespace escena
