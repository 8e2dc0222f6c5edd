// The drawing area: the tree's scene (tree_scene) on the canvas, which repaints after each display
// command; a double click on a node opens its goal, on an arc label the unification window, and on a
// listing text toggles the clause's break point.
#pragma once

#include <QMetaObject>
#include <cstdint>
#include <string>

#include "dibujo/lienzo.h"
#include "escena/tree_scene.h"

namespace dibujo {

class zona_dibujo : public tree_scene {
 public:
  zona_dibujo(lienzo& lienzoArbol, recorrido<informacion_arbol>& recArbol,
              recorrido<informacion_programa>& recProg, interfaz::informacion_visualizacion& infoV,
              interfaz::informacion_construccion& infoC, interfaz::informacion_general& infoG,
              interfaz::informacion_colores& infoCol);
  ~zona_dibujo() override;

  // The two small windows, modal to the canvas's window.
  void alg_uni_rob(const informacion_arbol& item, const informacion_programa& clausula);
  void mostrar_objetivo(const std::string& texto);

 protected:
  void changed() override;

 private:
  void on_double_click(std::int32_t id);
  static std::string explain_subsidiary_step(const informacion_arbol& item);

  lienzo& lienzoArbol;
  QMetaObject::Connection double_click_;
};

}  // namespace dibujo
