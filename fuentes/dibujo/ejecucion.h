// The execution controller: has the core build the tree, with the busy cursor shown meanwhile, and
// loads the result into the stores of drawable items (tree_items); a failure is shown in a message box.
#pragma once

#include <QCursor>
#include <utility>

#include "configuracion/informacion_construccion.h"
#include "escena/tree_items.h"
#include "prolog/random.h"
#include "resolucion/display_tree.h"

class QWidget;

namespace dibujo {

// (normal cursor, busy cursor).
std::pair<Qt::CursorShape, Qt::CursorShape> cursores();

class ejecucion : public escena::tree_items {
 public:
  ejecucion(QWidget* miAplicacion, configuracion::informacion_general& infoG,
            configuracion::informacion_visualizacion& infoV, configuracion::informacion_construccion& infoC,
            configuracion::informacion_colores& infoCol, escena::recorrido<escena::informacion_arbol>& recArbol,
            escena::recorrido<escena::informacion_programa>& recProg);

  // Rebuilds the tree and both stores from the files and construction settings, with the busy cursor
  // shown meanwhile. On failure the message is shown in a message box and the stores, the settings
  // and the drawing stay as they were, except for a program with a syntax error: the stores then hold
  // its listing up to the error (listado_erroneo), to be drawn. Returns whether it succeeded. With `copia`, the
  // built tree is also kept there (the comparison of two trees reads it). The last build failed on the program's
  // syntax and the stores hold its listing up to the error.
  bool listado_erroneo() const { return listado_erroneo_; }

  bool construir(resolucion::display_tree* copia = nullptr);

 private:
  QWidget* miAplicacion;
  configuracion::informacion_construccion& infoC;
  prolog::random_source azar_;  // the random rules' draws go on from build to build
  bool listado_erroneo_ = false;
};

}  // namespace dibujo
