// Small trees written by hand, and the settings, stores and scene-level controllers a drawing needs,
// wired as the batch command's export wires them: no widget.
#pragma once

#include <string>
#include <vector>

#include "escena/tree_items.h"
#include "escena/tree_scene.h"

namespace escena::testing {

// One node of a hand-made tree, listed in pre-order; `padre` is the parent's number (0 for the root).
struct nodo {
  int padre = 0;
  double factor = 0.0;
  std::vector<std::string> objetivo;
  std::string sustitucion = "{}";
  std::string objetivo_padre = "p";
  resolucion::step_kind paso = resolucion::step_kind::cl;
  int paso_numero = 0;
  resolucion::end_mark fin = resolucion::end_mark::hijos;
  int marca = 0;
  int seleccionado = 1;
  std::string respuesta;
};

inline resolucion::display_tree arbol(const std::vector<nodo>& nodos,
                                      std::vector<resolucion::display_clause> programa = {}) {
  resolucion::display_tree t;
  for (const nodo& n : nodos) {
    resolucion::display_node d;
    d.numero = static_cast<int>(t.nodes.size()) + 1;
    d.factor_multiplicativo = n.factor;
    d.objetivo = n.objetivo;
    d.sustitucion = n.sustitucion;
    d.objetivo_padre = n.padre == 0 ? "x" : n.objetivo_padre;
    d.seleccionado = n.seleccionado;
    d.paso = n.paso;
    d.paso_numero = n.paso_numero;
    d.respuesta = n.respuesta;
    d.fin = n.fin;
    d.marca_nodo = n.marca;
    d.padre = n.padre;
    if (n.padre > 0) {
      resolucion::display_node& p = t.nodes[static_cast<std::size_t>(n.padre - 1)];
      d.nivel = p.nivel + 1;
      p.hijos.push_back(d.numero);
    }
    t.nodes.push_back(d);
  }
  t.programa = std::move(programa);
  return t;
}

// A program of `n` facts p(1). ... p(n).
inline std::vector<resolucion::display_clause> hechos(int n) {
  std::vector<resolucion::display_clause> p;
  for (int i = 1; i <= n; ++i) p.push_back({i, "p(" + std::to_string(i) + ")", {}});
  return p;
}

// The settings and the two stores of a drawing.
struct settings_and_stores {
  configuracion::informacion_general infoG;
  configuracion::informacion_visualizacion infoV;
  configuracion::informacion_construccion infoC;
  configuracion::informacion_colores infoCol;
  recorrido<informacion_arbol> recArbol;
  recorrido<informacion_programa> recProg;
};

// Those with a scene and the two controllers that fill and draw it.
struct headless_world : settings_and_stores {
  escena scene;
  tree_items ejec{infoG, infoV, infoCol, recArbol, recProg};
  tree_scene zd{scene, recArbol, recProg, infoV, infoC, infoG, infoCol};
};

}  // namespace escena::testing
