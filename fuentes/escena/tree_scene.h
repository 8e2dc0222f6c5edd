// The tree drawn on a scene: the reveal model's display commands carried out with the tree's
// graphicals, and the canvas told after each. No widgets: the canvas shows such a scene, and the batch
// command's export draws one.
#pragma once

#include <optional>
#include <string>

#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"
#include "escena/escena.h"
#include "escena/informacion_arbol.h"
#include "escena/informacion_programa.h"
#include "escena/recorrido.h"
#include "escena/reveal_model.h"
#include "escena/tree_graphicals.h"

namespace escena {

class tree_scene : private reveal_model::view {
 public:
  tree_scene(escena& scene, recorrido<informacion_arbol>& recArbol, recorrido<informacion_programa>& recProg,
             configuracion::informacion_visualizacion& infoV, configuracion::informacion_construccion& infoC,
             configuracion::informacion_general& infoG, configuracion::informacion_colores& infoCol);
  virtual ~tree_scene() = default;
  tree_scene(const tree_scene&) = delete;
  tree_scene& operator=(const tree_scene&) = delete;

  // Display commands (reveal_model.h says what each shows).
  void programa_return();
  void iniciar();
  void paso_a_paso();
  void hasta_exito();
  bool hasta_punto_de_ruptura();
  void hasta_indice();

  void colorear_nodo_programa(int clausula, rgb colour) { model_.colorear_nodo_programa(clausula, colour); }
  void iluminar_clausula_de(int nodo) { model_.iluminar_clausula_de(nodo); }
  etiqueta sustitucion(const informacion_arbol& item) const { return graphicals_.sustitucion(item); }
  // Sets or clears a clause's break point, and fills or empties its circle in the listing.
  void toggle_break_point(informacion_programa& clausula);

  // A node's text as the display settings make it, uncut: what hovering over the node and its goal
  // window show.
  std::string texto_entero(const informacion_arbol& item) const { return graphicals_.texto_entero(item); }

  // The most nodes of a whole tree drawn at once; a larger one waits on the scene (tree_graphicals.h).
  void set_eager_limit(std::size_t nodes) { graphicals_.set_eager_limit(nodes); }

  long long indice() const { return model_.indice(); }
  using shown_part = reveal_model::shown_part;
  std::optional<shown_part> mostrado() const { return model_.mostrado(); }
  int iluminado() const { return model_.iluminado(); }
  using frame_state = tree_graphicals::frame_state;
  frame_state caja() const { return graphicals_.caja(); }

  using tag_kind = tree_graphicals::tag_kind;
  using enum tree_graphicals::tag_kind;

 protected:
  static bool subsidiary_step(const informacion_arbol& item) { return tree_graphicals::subsidiary_step(item); }

  // Called after each display command has changed the scene: a canvas showing it repaints.
  virtual void changed() {}

  recorrido<informacion_arbol>& recArbol;
  recorrido<informacion_programa>& recProg;
  configuracion::informacion_general& infoG;

 private:
  void restart() override { graphicals_.restart(); }
  void reserve_for(long long nodes) override { graphicals_.reserve_for(nodes); }
  void draw(informacion_arbol& item) override { graphicals_.imprimir_informacion(item); }
  void draw_later(informacion_arbol& item) override { graphicals_.draw_later(item); }
  void drawn_later() override { graphicals_.drawn_later(); }
  void colour_clause(int clausula, rgb colour) override { graphicals_.colour_clause(clausula, colour); }
  void set_frame_pen(double pen, rgb colour) override { graphicals_.set_frame_pen(pen, colour); }
  void hide_frame() override { graphicals_.hide_frame(); }

  tree_graphicals graphicals_;
  reveal_model model_;
};

}  // namespace escena
