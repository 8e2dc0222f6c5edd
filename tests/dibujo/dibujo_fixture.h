// Small trees written by hand, and the objects the main window would own, wired the same way.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "dibujo/ejecucion.h"
#include "dibujo/lienzo.h"
#include "dibujo/zona_dibujo.h"

namespace dibujo::testing {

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

// The settings, stores, canvas and both controllers, as the main window makes them.
struct mundo {
  interfaz::informacion_general infoG;
  interfaz::informacion_visualizacion infoV;
  interfaz::informacion_construccion infoC;
  interfaz::informacion_colores infoCol;
  recorrido<informacion_arbol> recArbol;
  recorrido<informacion_programa> recProg;
  QWidget ventana;
  lienzo* canvas = new lienzo(&ventana);
  ejecucion ejec{&ventana, infoG, infoV, infoC, infoCol, recArbol, recProg};
  zona_dibujo zd{*canvas, recArbol, recProg, infoV, infoC, infoG, infoCol};

  mundo() { ventana.resize(800, 600), canvas->resize(800, 600); }

  // The graphicals of the scene that satisfy a predicate.
  std::vector<graphical> graficos(const std::function<bool(const graphical&)>& pred) const {
    std::vector<graphical> out;
    const escena& s = canvas->scene();
    for (std::int32_t i = 0; i < s.size(); ++i)
      if (pred(s.at(i))) out.push_back(s.at(i));
    return out;
  }
  std::vector<std::string> textos() const {
    std::vector<std::string> out;
    for (const graphical& g : graficos([](const graphical& g) { return g.kind == graphical_kind::text; }))
      out.push_back(std::string(g.text()));
    return out;
  }
  // How many node texts are on the canvas.
  int nodos_dibujados() const {
    return static_cast<int>(graficos([](const graphical& g) { return g.kind == graphical_kind::text && g.tag_kind == zona_dibujo::node_text; }).size());
  }
};

// Runs `inspect` on the next modal window as soon as it opens, then closes it.
inline void al_abrirse_modal(std::function<void(QWidget*)> inspect, int tries = 200) {
  QTimer::singleShot(tries == 200 ? 0 : 10, [inspect, tries] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      if (tries > 0) al_abrirse_modal(inspect, tries - 1);
      return;
    }
    inspect(modal);
    modal->close();
  });
}

}  // namespace dibujo::testing
