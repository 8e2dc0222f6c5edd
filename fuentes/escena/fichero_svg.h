// The drawing of a scene as an SVG document, and the area a drawing file shows: what the SVG export
// writes and what the web page shows, with no cairo needed.
#pragma once

#include <string>

#include "escena/escena.h"
#include "escena/informacion_arbol.h"
#include "escena/recorrido.h"

namespace escena {

// What a drawing file shows: everything drawn (a dot's worth at the origin when nothing is) with a
// white margin round it, in canvas pixels.
rect area_fichero(const escena& scene);

// The SVG document of the drawing at the canvas's natural size, over area_fichero; with `nodes`, the
// store the scene's nodes were drawn from, its elements say which node they draw.
std::string fichero_svg(const escena& scene, const recorrido<informacion_arbol>* nodes = nullptr);

}  // namespace escena
