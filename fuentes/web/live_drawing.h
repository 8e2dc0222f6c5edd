// A tree drawn whole on a scene that lives as long as the page's session, so that the page can ask for
// the SVG of just the nodes in its view: a big tree's drawing never goes to the browser whole. The page
// gets the drawing's layout at once (where each node's piece lies, its mark and its parent) and the
// markup of each piece when it comes into view, the same markup the whole document has.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "escena/arbol_entero.h"
#include "resolucion/display_tree.h"
#include "web/ajustes.h"

namespace web {

// Where the pieces of a drawing lie, in canvas pixels, one entry a node's piece (its text, the arc that
// enters it and the arc's label), in drawing order.
struct drawing_layout {
  std::string cabecera;                // the SVG document's opening, its white ground included
  std::string cierre;                  // its end
  std::vector<float> cajas;            // a piece's box: x, y, w, h
  std::vector<float> marcas;           // the box of the node's own text: x, y, w, h
  std::vector<std::uint32_t> colores;  // that text's colour, 0xRRGGBB
  std::vector<std::int32_t> nodos;     // the node a piece draws
  std::vector<std::int32_t> padres;    // the piece of the node's parent, -1 for none
  // The graphicals of no node (the program's listing, the frame) as markup, each run with the piece
  // it is drawn before (the number of pieces for those drawn after them all).
  std::vector<std::pair<std::int32_t, std::string>> sueltos;
};

class live_drawing {
 public:
  live_drawing(resolucion::display_tree arbol, const ajustes& s);
  live_drawing(const live_drawing&) = delete;
  live_drawing& operator=(const live_drawing&) = delete;

  drawing_layout layout() const;
  // The markup of the given pieces (indices into the layout's), one string each.
  std::vector<std::string> pieces(const std::vector<std::int32_t>& which) const;
  // The whole SVG document, as the batch command's export writes it.
  std::string svg() const;

 private:
  const escena::escena& scene() const { return whole_.scene(); }
  const escena::recorrido<escena::informacion_arbol>& nodos() const { return whole_.nodos(); }

  ajustes ajustes_;
  escena::arbol_entero whole_;  // the drawing, with the stores and the loader it needs alive
};

}  // namespace web
