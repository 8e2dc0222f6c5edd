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
#include "escena/recorrido.h"
#include "resolucion/display_tree.h"

namespace escena {

// Loads the tree into fresh stores with the given settings (the construction settings draw the rule
// indicator), draws it whole and hands the scene, with the store of the nodes it was drawn from, to
// `use` while they live.
using uso_escena = std::function<void(const escena&, const recorrido<informacion_arbol>&)>;
void con_arbol_entero(resolucion::display_tree arbol, configuracion::informacion_general& infoG,
                      configuracion::informacion_visualizacion& infoV,
                      configuracion::informacion_construccion& infoC, configuracion::informacion_colores& infoCol,
                      const uso_escena& use);

}  // namespace escena
