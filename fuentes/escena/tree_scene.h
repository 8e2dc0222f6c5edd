// The tree drawn on a scene: the program listing, the rule indicator and the nodes with their arcs and
// labels, revealed whole, node by node, up to the next success or up to the next break point, with a
// frame round the node shown last and the clause that made it lit in the listing. No widgets: the
// canvas shows such a scene, and the batch command's export draws one.
#pragma once

#include <cstdint>
#include <functional>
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

namespace escena {

// The label of the arc entering a node, as sustitucion() makes it.
struct etiqueta {
  std::string texto;
  rgb color = negro;
  bool abre_unificacion = false;  // a double click opens the unification window
};

class tree_scene {
 public:
  tree_scene(escena& scene, recorrido<informacion_arbol>& recArbol, recorrido<informacion_programa>& recProg,
             configuracion::informacion_visualizacion& infoV, configuracion::informacion_construccion& infoC,
             configuracion::informacion_general& infoG, configuracion::informacion_colores& infoCol);
  virtual ~tree_scene() = default;
  tree_scene(const tree_scene&) = delete;
  tree_scene& operator=(const tree_scene&) = delete;

  // Display commands.
  void programa_return();         // the whole tree
  void iniciar();                 // the root alone
  void paso_a_paso();             // the next node
  void hasta_exito();             // up to the next success
  // Up to the next node made by a clause with a break point; false, drawing nothing, when no node
  // still to come is.
  bool hasta_punto_de_ruptura();
  void hasta_indice();            // everything shown so far, again
  void hasta_indice2(long long i);  // draws items i ... indice

  // Drawing operations the commands use.
  void imprimir_informacion(informacion_arbol& item);
  void imprimir_programa();
  // Draws clauses i ... last from height y down; returns the height below the last.
  double imprimir_programa2(long long i, double y);
  void colorear_nodo_programa(int clausula, rgb color);
  etiqueta sustitucion(const informacion_arbol& item) const;
  // Sets or clears a clause's break point, and fills or empties its circle in the listing.
  void toggle_break_point(informacion_programa& clausula);

  // A node's text as the display settings make it, uncut: what hovering over the node and its goal
  // window show.
  std::string texto_entero(const informacion_arbol& item) const;

  long long indice() const { return indice_; }

  // What the drawing shows of the tree while it is revealed step by step: the nodes up to the last one
  // shown and the deepest of them. Nothing once the whole tree is shown.
  struct shown_part {
    long long nodos = 0;
    int profundidad = 0;
  };
  std::optional<shown_part> mostrado() const;
  int iluminado() const { return iluminado_; }
  // The frame as it stands: shown on the scene, and its pen and colour.
  struct frame_state {
    bool shown = false;
    double pen = 0.0;
    rgb color = negro;
    rect caja;
  };
  frame_state caja() const;

  // What the tag of a scene graphical stands for: a node's text, an arc label that opens the
  // unification window, a listing text (tags: node number, node number, clause number).
  // A collapsed subtree's box is tagged with its node's number.
  enum tag_kind : std::uint8_t { node_text = 1, arc_label = 2, listing_text = 3, collapsed_subtree = 4 };

 protected:
  static bool subsidiary_step(const informacion_arbol& item);

  // Called after each display command has changed the scene: a canvas showing it repaints.
  virtual void changed() {}

  recorrido<informacion_arbol>& recArbol;
  recorrido<informacion_programa>& recProg;
  configuracion::informacion_general& infoG;

 private:
  void restart();
  void reserve_for(long long nodes);
  void draw_node(informacion_arbol& item);  // imprimir_informacion's graphicals
  long long draw_shown(informacion_arbol& item);
  void draw_collapsed(const informacion_arbol& item, double points);
  const informacion_arbol* step(rgb color);
  void step_until(rgb color, const std::function<bool(const informacion_arbol&)>& stop);
  void draw_rule_indicator(double y);
  void set_frame_pen(double pen, rgb color);
  void hide_frame();
  void label_text(const informacion_arbol& item, std::string& out) const;
  rgb label_colour(const informacion_arbol& item) const;
  static bool opens_unification(const informacion_arbol& item);
  void frame_subsidiary_tree(const informacion_arbol& root, double points);
  void draw_labelled_arc(const informacion_arbol& item, std::int32_t parent_id, double points);
  configuracion::informacion_general::row_of_texts row_at(double y) const;
  std::int32_t add_label(graphical g, const informacion_arbol& item);
  void connect(std::int32_t from, std::int32_t to, bool dashed);
  double font_points() const;

  escena& scene_;
  configuracion::informacion_visualizacion& infoV;
  configuracion::informacion_construccion& infoC;
  configuracion::informacion_colores& infoCol;
  long long indice_ = 0;
  int iluminado_ = 0;
  double caja_pen_ = 1.0;
  rgb caja_color_ = 0xff0000;
  rect caja_;  // where the frame stands; 50 x 25 until a node is drawn
  std::string label_buffer_;
  std::string text_buffer_;  // a node's text when the display settings make one
};

}  // namespace escena
