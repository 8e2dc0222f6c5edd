// Collapsing subtrees: a collapsed node stays where the layout puts it, as a leaf, and its subtree is
// hidden; the tree is laid out anew without the hidden nodes, so that the rest closes up. With nothing
// collapsed the tree stands as it was built.
#pragma once

#include <memory>
#include <vector>

#include "escena/informacion_arbol.h"
#include "escena/recorrido.h"

namespace dibujo {

class plegado {
 public:
  // Collapses the subtree of node `nodo`, or expands it when it is collapsed, and lays the tree out
  // anew (the items' offsets; their coordinates are the caller's to recompute). False, changing
  // nothing, when the node has no children or is hidden itself.
  bool alternar(escena::recorrido<escena::informacion_arbol>& arbol, int nodo);

  // Expands every collapsed node above `nodo`, so that it shows; false when none was.
  bool descubrir(escena::recorrido<escena::informacion_arbol>& arbol, int nodo);

  // The collapsed node that hides `item`, or nullptr when it shows.
  static const escena::informacion_arbol* oculto_por(const escena::informacion_arbol& item);

 private:
  void remember(escena::recorrido<escena::informacion_arbol>& arbol);
  void lay_out(escena::recorrido<escena::informacion_arbol>& arbol);

  // The layout of the tree as built, kept at its first collapse: offsets and frame sides per node.
  std::shared_ptr<const void> tree_;
  std::vector<double> offsets_, frame_left_, frame_right_;
};

}  // namespace dibujo
