// What of the tree is shown: the whole tree, or the nodes revealed so far, node by node, up to the next
// success or up to the next break point; the node shown last and the clause of the listing lit for it.
// It draws nothing: it tells its view what to draw, in order.
#pragma once

#include <functional>
#include <optional>

#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_general.h"
#include "escena/colores.h"
#include "escena/informacion_arbol.h"
#include "escena/informacion_programa.h"
#include "escena/recorrido.h"

namespace escena {

class reveal_model {
 public:
  // What the model asks of the drawing.
  class view {
   public:
    virtual void restart() = 0;  // a fresh canvas holding the listing alone
    virtual void reserve_for(long long nodes) = 0;
    virtual void draw(informacion_arbol& item) = 0;
    // The whole tree: its nodes in order, then the end of them; the view may make them when looked at.
    virtual void draw_later(informacion_arbol& item) = 0;
    virtual void drawn_later() = 0;
    virtual void colour_clause(int clausula, rgb colour) = 0;  // one listing text
    virtual void set_frame_pen(double pen, rgb colour) = 0;
    virtual void hide_frame() = 0;

   protected:
    ~view() = default;
  };

  reveal_model(view& shown, recorrido<informacion_arbol>& recArbol, const recorrido<informacion_programa>& recProg,
               const configuracion::informacion_general& infoG, const configuracion::informacion_colores& infoCol);

  void programa_return();  // the whole tree
  void iniciar();          // the root alone
  void paso_a_paso();      // the next node
  void hasta_exito();      // up to the next success
  // Up to the next node made by a clause with a break point; false, drawing nothing, when no node
  // still to come is.
  bool hasta_punto_de_ruptura();
  void hasta_indice();  // everything shown so far, again

  // Lights clause `clausula` (0 for none) in `colour`, and puts the one lit before back in the
  // listing's colour.
  void colorear_nodo_programa(int clausula, rgb colour);
  // Lights the clause that made node `nodo` in the listing, in the stepping colour.
  void iluminar_clausula_de(int nodo);

  long long indice() const { return indice_; }
  int iluminado() const { return iluminado_; }

  // What the drawing shows of the tree while it is revealed step by step: the nodes up to the last one
  // shown and the deepest of them. Nothing once the whole tree is shown.
  struct shown_part {
    long long nodos = 0;
    int profundidad = 0;
  };
  std::optional<shown_part> mostrado() const;

 private:
  void draw_from(long long i);
  long long draw_shown(informacion_arbol& item, bool later = false);
  const informacion_arbol* step(rgb colour);
  void step_until(rgb colour, const std::function<bool(const informacion_arbol&)>& stop);
  rgb listing_colour() const { return color(infoCol.programa); }

  view& shown_;
  recorrido<informacion_arbol>& recArbol;
  const recorrido<informacion_programa>& recProg;
  const configuracion::informacion_general& infoG;
  const configuracion::informacion_colores& infoCol;
  long long indice_ = 0;
  int iluminado_ = 0;
};

}  // namespace escena
