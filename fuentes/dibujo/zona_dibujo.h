// The drawing area: the tree's scene (tree_scene) on the canvas, which repaints after each display
// command and keeps the framed node in view; a double click on a node opens its goal, on an arc label
// the unification window, on a listing text toggles the clause's break point, and on a collapsed
// subtree expands it. A click on a node, or a find, selects it: it is highlighted and brought into
// view, and it is the node a collapse acts on.
#pragma once

#include <QMetaObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "dibujo/lienzo.h"
#include "dibujo/plegado.h"
#include "escena/tree_items.h"
#include "escena/tree_scene.h"

namespace dibujo {

class zona_dibujo : public escena::tree_scene {
 public:
  zona_dibujo(lienzo& lienzoArbol, escena::recorrido<escena::informacion_arbol>& recArbol,
              escena::recorrido<escena::informacion_programa>& recProg,
              configuracion::informacion_visualizacion& infoV, configuracion::informacion_construccion& infoC,
              configuracion::informacion_general& infoG, configuracion::informacion_colores& infoCol);
  ~zona_dibujo() override;

  // The two small windows, modal to the canvas's window.
  void alg_uni_rob(const escena::informacion_arbol& item, const escena::informacion_programa& clausula);
  void mostrar_objetivo(const std::string& texto);

  // The items' coordinates are recomputed there after a collapse (the execution controller).
  void usar_items(escena::tree_items& items) { items_ = &items; }

  // Called after every display command, once the canvas has the new drawing (the status line
  // follows what is shown).
  void al_cambiar(std::function<void()> aviso) { al_cambiar_ = std::move(aviso); }

  // Brings the root into view (after a build).
  void mostrar_raiz();

  // The selected node, 0 for none; selecting one that is drawn highlights it and brings it into view.
  int seleccionado() const { return seleccionado_; }
  void seleccionar(int nodo);
  // The node a collapse acts on: the selected node, else the framed one; 0 for none.
  int nodo_actual() const;

  // Selects node `nodo`, expanding the collapsed subtrees that hide it, and shows it legibly; false
  // when it is not drawn.
  bool ir_a_nodo(int nodo);
  // Selects the next drawn node after the selected one (from the first after the last) whose goal
  // text contains `texto`, expanding what hides it; false when none does.
  bool buscar_siguiente(const std::string& texto);

  // Collapses the subtree of node `nodo`, or expands it, and redraws; false when it has no children.
  bool plegar_desplegar(int nodo);

  // What a double click on a scene graphical opens, for the hover tooltip; empty for nothing.
  std::string explica_doble_clic(std::int32_t id) const;

 protected:
  void changed() override;

 private:
  void on_double_click(std::int32_t id);
  void on_click(std::int32_t id);
  static std::string explain_subsidiary_step(const escena::informacion_arbol& item);
  // Whether the item's text graphical is on the scene as drawn now.
  bool drawn_text(const escena::informacion_arbol& item) const;
  // The canvas box of a node's text while it is drawn.
  std::optional<escena::rect> node_box(int nodo) const;
  // Keeps the listing in view, the lit clause within it.
  void pin_listing();
  // Makes the node drawn if a collapse hides it, within what is shown.
  bool reveal(int nodo);

  lienzo& lienzoArbol;
  escena::tree_items* items_ = nullptr;
  plegado plegado_;
  int seleccionado_ = 0;
  QMetaObject::Connection double_click_, click_;
  std::function<void()> al_cambiar_;
};

}  // namespace dibujo
