// A built tree turned into the two stores of drawable items, its summary recorded in the general
// settings, and every item's canvas coordinates computed. The core hands the tree over flat, in
// pre-order, so the conversion is one loop over the nodes: nothing recurses, however large the tree.
// No widgets: the batch command's export loads its tree here too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"
#include "escena/informacion_arbol.h"
#include "escena/informacion_programa.h"
#include "escena/recorrido.h"
#include "resolucion/broken_listing.h"
#include "resolucion/display_sink.h"
#include "resolucion/display_tree.h"
#include "resolucion/resolver.h"

namespace escena {

class tree_items {
 public:
  tree_items(configuracion::informacion_general& infoG, configuracion::informacion_visualizacion& infoV,
             configuracion::informacion_colores& infoCol, recorrido<informacion_arbol>& recArbol,
             recorrido<informacion_programa>& recProg);

  // Replaces both stores with the items of a built tree, its nodes taken as they are handed over,
  // records its summary and computes the coordinates.
  void cargar(const resolucion::built_tree& construido);
  // The same for a tree already whole.
  void cargar(resolucion::display_tree arbol);

  // Replaces both stores with no tree and the listing of a program that does not read: its clauses
  // before the syntax error, then the error's line as a mark.
  void cargar_listado_erroneo(resolucion::broken_listing listado);

  // What the user is to be told about the last tree loaded, once it is drawn (a build stopped by the
  // memory guard, branches ended by errors); empty when nothing.
  const std::string& aviso() const { return aviso_; }

  // Recomputes every item's coordinates and the tree's displacement from the display settings.
  void parametrizar();

  // Marks the branches that hold no success of the goal as left out, when the display settings draw
  // only the paths to successes; clears the marks otherwise.
  void mark_hidden_failures();

  // The coordinates of every item laid out as the boxes of its texts and of its arc label.
  void place_by_texts();

  // The coordinates of one tree item; its parent's must be computed already.
  void coordenadas(informacion_arbol& item);

  // Measures one listing text, with its warning, and keeps the widest width in maximo_ancho_programa.
  void maximo_ancho(const informacion_programa& item);

  // What the output built-ins printed while the tree loaded last was built, with their nodes.
  const std::vector<resolucion::printed_text>& salida() const { return salida_; }

 protected:
  configuracion::informacion_general& infoG;
  configuracion::informacion_visualizacion& infoV;
  configuracion::informacion_colores& infoCol;
  recorrido<informacion_arbol>& recArbol;
  recorrido<informacion_programa>& recProg;
  std::string aviso_;

 private:
  class item_maker;
  // Replaces both stores with the items of the tree that `hand_over` hands to the maker.
  void cargar_con(const std::function<void(item_maker&)>& hand_over, std::vector<resolucion::printed_text> salida);
  std::vector<double> offsets_without_hidden() const;
  // The coordinates of one item laid out as points, `offset` layout units across from its parent.
  void place_point(informacion_arbol& item, double offset);

  std::vector<resolucion::printed_text> salida_;
  // Whether some item of the store holds the marks of a branch left out: items are made without, so a
  // large tree drawn whole is not walked to clear them.
  bool failures_marked_ = false;
};

}  // namespace escena
