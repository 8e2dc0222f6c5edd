// Two trees of the same program and goal side by side: on the left under the main window's construction
// settings, on the right under a second set, each half with its own canvas and status line, and between
// them how the trees compare (sizes, answers, whether they agree, the first node where they part, which
// both canvases select) and the commands that reveal both trees together. A window of its own beside
// the main window; the display settings and colours are the main window's as they were when it was
// opened.
#pragma once

#include <QWidget>

#include <array>
#include <memory>

#include "configuracion/informacion_construccion.h"
#include "resolucion/comparacion.h"

class QLabel;

namespace interfaz {

class myapp;

class comparacion : public QWidget {
 public:
  comparacion(myapp& app, const configuracion::informacion_construccion& segunda);
  ~comparacion() override;

  // Builds both trees and draws them whole (or, with `solo_raiz`, their roots) and the summary; false,
  // after the message box that says why, when a build failed (what was shown stays).
  bool construir(bool solo_raiz);

  const resolucion::tree_comparison& resultado() const { return resultado_; }
  // The right half's construction settings.
  const configuracion::informacion_construccion& segunda() const;
  QString texto_resumen() const;
  // The status line of the left (0) or right (1) half.
  QString texto_estado(int lado) const;
  // How many nodes each half shows.
  std::array<long long, 2> indices() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct mitad;
  void resumir();
  // Each whole tree in view, reduced where it is too big for its half, never enlarged.
  void encajar();

  std::array<std::unique_ptr<mitad>, 2> mitades_;
  resolucion::tree_comparison resultado_;
  QLabel* resumen_;
};

// The summary between the two halves, in the language of the texts: each tree's nodes, depth,
// successes and answers, whether the answer sets agree, and where the trees part.
QString texto_comparacion(const resolucion::tree_comparison& c);

}  // namespace interfaz
