// The objects the main window would own, wired the same way, to draw the hand-made trees of
// escena_fixture.h on a canvas.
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

#include "../escena/escena_fixture.h"

namespace dibujo::testing {

// Trees and clause lists are written as the scene tests write them.
using escena::testing::arbol;
using escena::testing::hechos;
using escena::testing::nodo;

// The settings, stores, canvas and both controllers, as the main window makes them.
struct mundo : escena::testing::settings_and_stores {
  QWidget ventana;
  lienzo* canvas = new lienzo(&ventana);
  ejecucion ejec{&ventana, infoG, infoV, infoC, infoCol, recArbol, recProg};
  zona_dibujo zd{*canvas, recArbol, recProg, infoV, infoC, infoG, infoCol};

  // These tests pin the drawing by points: the layout fitted to the texts has tests of its own.
  mundo() {
    infoV.ajuste_textos = false;
    ventana.resize(800, 600), canvas->resize(800, 600);
    zd.usar_items(ejec);
  }

  // The graphicals of the scene that satisfy a predicate.
  std::vector<escena::graphical> graficos(const std::function<bool(const escena::graphical&)>& pred) const {
    std::vector<escena::graphical> out;
    const escena::escena& s = canvas->scene();
    for (std::int32_t i = 0; i < s.size(); ++i)
      if (pred(s.at(i))) out.push_back(s.at(i));
    return out;
  }
  std::vector<std::string> textos() const {
    std::vector<std::string> out;
    for (const escena::graphical& g :
         graficos([](const escena::graphical& g) { return g.kind == escena::graphical_kind::text; }))
      out.push_back(std::string(g.text()));
    return out;
  }
  // How many node texts are on the canvas.
  int nodos_dibujados() const {
    return static_cast<int>(graficos([](const escena::graphical& g) {
                              return g.kind == escena::graphical_kind::text &&
                                     g.tag_kind == zona_dibujo::node_text;
                            }).size());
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
