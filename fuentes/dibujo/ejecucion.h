// The execution controller: has the core build, lay out and name the tree, turns the result into the
// two stores of drawable items, records the tree's summary in the general settings, and computes
// every item's canvas coordinates. The core hands the tree over flat, in pre-order, so the conversion
// is one loop over the nodes: nothing recurses, however large the tree.
#pragma once

#include <QCursor>
#include <utility>
#include <vector>

#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"
#include "escena/informacion_arbol.h"
#include "escena/informacion_programa.h"
#include "escena/recorrido.h"
#include "prolog/random.h"
#include "resolucion/display_tree.h"

class QWidget;

namespace dibujo {

// (normal cursor, busy cursor).
std::pair<Qt::CursorShape, Qt::CursorShape> cursores();

class ejecucion {
 public:
  ejecucion(QWidget* miAplicacion, interfaz::informacion_general& infoG,
            interfaz::informacion_visualizacion& infoV, interfaz::informacion_construccion& infoC,
            interfaz::informacion_colores& infoCol, recorrido<informacion_arbol>& recArbol,
            recorrido<informacion_programa>& recProg);

  // Rebuilds the tree and both stores from the files and construction settings, with the busy cursor
  // shown meanwhile. On failure the message is shown in a message box and the stores, the settings
  // and the drawing stay as they were; returns whether it succeeded.
  bool construir();

  // Replaces both stores with the items of a built tree, records its summary and computes the
  // coordinates (the part of construir after the core has built the tree).
  void cargar(resolucion::display_tree arbol);

  // Recomputes every item's coordinates and the tree's displacement from the display settings.
  void parametrizar();

  // The coordinates of one tree item; its parent's must be computed already.
  void coordenadas(informacion_arbol& item);

  // Measures one listing text and keeps the widest width in maximo_ancho_programa.
  void maximo_ancho(const informacion_programa& item);

  // What the output built-ins printed during the last successful build, with their nodes.
  const std::vector<resolucion::printed_text>& salida() const { return salida_; }

 private:
  QWidget* miAplicacion;
  interfaz::informacion_general& infoG;
  interfaz::informacion_visualizacion& infoV;
  interfaz::informacion_construccion& infoC;
  interfaz::informacion_colores& infoCol;
  recorrido<informacion_arbol>& recArbol;
  recorrido<informacion_programa>& recProg;
  prolog::random_source azar_;  // the random rules' draws go on from build to build
  std::vector<resolucion::printed_text> salida_;
};

}  // namespace dibujo
