// The graphicals that show the tree on a scene: a node's text with the frame, its arc and arc label,
// a collapsed subtree's box and a subsidiary tree's frame; the program listing with its break-point
// circles, and the rule indicator. What is shown when is the reveal model's (reveal_model.h). A large
// tree shown whole waits on the scene: each node's graphicals are made when the scene is first looked at
// where the node stands, so that the first frame makes a screenful's, not the whole tree's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

class tree_graphicals final : private waiting_nodes {
 public:
  tree_graphicals(escena& scene, recorrido<informacion_arbol>& recArbol, recorrido<informacion_programa>& recProg,
                  const configuracion::informacion_visualizacion& infoV,
                  const configuracion::informacion_construccion& infoC,
                  const configuracion::informacion_general& infoG,
                  const configuracion::informacion_colores& infoCol);

  // What the tag of a scene graphical stands for: a node's text, an arc label that opens the
  // unification window, a listing text (tags: node number, node number, clause number).
  // A collapsed subtree's box is tagged with its node's number.
  enum tag_kind : std::uint8_t { node_text = 1, arc_label = 2, listing_text = 3, collapsed_subtree = 4 };

  // Clears the scene and draws the listing and the rule indicator.
  void restart();
  // Makes room for the graphicals of `nodes` more nodes.
  void reserve_for(long long nodes);
  // A node's graphicals, grouped under its number; the frame moves round it.
  void imprimir_informacion(informacion_arbol& item);
  // The nodes of a whole tree, in drawing order: taken one by one, then drawn at once when they are few
  // (at most eager_limit), else left waiting on the scene, the frame round the last as when drawn.
  void draw_later(const informacion_arbol& item);
  void drawn_later();
  // The most nodes of a whole tree drawn at once.
  void set_eager_limit(std::size_t nodes) { eager_limit_ = nodes; }
  // Recolours one listing text.
  void colour_clause(int clausula, rgb colour);
  // Sets or clears a clause's break point, and fills or empties its circle in the listing.
  void toggle_break_point(informacion_programa& clausula);

  // The frame as it stands: shown on the scene, and its pen and colour.
  struct frame_state {
    bool shown = false;
    double pen = 0.0;
    rgb color = negro;
    rect caja;
  };
  frame_state caja() const;
  void set_frame_pen(double pen, rgb colour);
  void hide_frame();

  etiqueta sustitucion(const informacion_arbol& item) const;
  // A node's text as the display settings make it, uncut.
  std::string texto_entero(const informacion_arbol& item) const;
  // The step below a \+ or findall/3 node, taken once its subsidiary tree was decided.
  static bool subsidiary_step(const informacion_arbol& item);

 private:
  void draw_node(informacion_arbol& item);
  // waiting_nodes: the nodes left waiting, by their place in waiting_.
  std::int32_t count() const override { return static_cast<std::int32_t>(waiting_.size()); }
  bool made(std::int32_t i) const override { return made_[static_cast<std::size_t>(waiting_[i])]; }
  node_sketch sketch(std::int32_t i) const override;
  place place_of(std::int32_t i) const override;
  void make(std::int32_t i) override { make_number(waiting_[static_cast<std::size_t>(i)], false); }
  void make_all() override;
  void make_owner(std::int32_t owner) override;
  // Draws node `numero`, and first the nodes it hangs from that wait; the frame stays where it stood
  // unless `moves_frame`.
  void make_number(std::int32_t numero, bool moves_frame);
  // Where a node's text stands on the canvas, as draw_node puts it.
  rect text_box(const informacion_arbol& item) const;
  void draw_collapsed(const informacion_arbol& item, double points);
  double draw_listing(double y);
  void draw_rule_indicator(double y);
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
  recorrido<informacion_arbol>& recArbol;
  recorrido<informacion_programa>& recProg;
  const configuracion::informacion_visualizacion& infoV;
  const configuracion::informacion_construccion& infoC;
  const configuracion::informacion_general& infoG;
  const configuracion::informacion_colores& infoCol;
  double caja_pen_ = 1.0;
  rgb caja_color_ = 0xff0000;
  rect caja_;  // where the frame stands; 50 x 25 until a node is drawn
  std::string label_buffer_;
  std::string text_buffer_;  // a node's text when the display settings make one
  mutable std::string sketch_buffer_;
  // The colours of the labels of steps made with a clause and with a built-in, looked up once a drawing.
  rgb clause_step_colour_;
  rgb builtin_step_colour_;
  // A whole tree: every node shown, in order, the ones left waiting, and which are made (by number).
  std::vector<std::int32_t> shown_;
  std::vector<std::int32_t> waiting_;
  std::vector<std::int32_t> now_;  // drawn at once when the rest waits
  std::vector<bool> made_;
  int framed_until_ = 0;  // the last node of the subsidiary trees met so far
  std::size_t eager_limit_ = 20000;
};

}  // namespace escena
