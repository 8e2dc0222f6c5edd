/*
 * Edits a set of construction settings through widgets and has the tree built from them. The
 * widgets start from the values in infoC and are copied back only on confirming; the build
 * function then decides, by what it returns, whether the dialog closes. The main window's dialog
 * and the one with a title and build function of its own share this path.
 */
#include "interfaz/construccion.h"

#include <utility>

#include "configuracion/informacion_construccion.h"
#include "dibujo/zona_dibujo.h"
#include "interfaz/deslizador.h"
#include "interfaz/eleccion.h"
#include "interfaz/myapp.h"

namespace interfaz {

namespace {
using C = configuracion::informacion_construccion;
}  // namespace

// Delegates to the general constructor with the window's own rebuild as the build function.
construccion::construccion(myapp& app, configuracion::informacion_construccion& infoC)
    : construccion(&app, "construccion_del_arbol", infoC,
                   [&app](bool solo_raiz) { return app.reconstruir(solo_raiz); }) {}

// The settings are held by reference, so they must outlive the dialog. The build function must not
// be empty, since confirming calls it unchecked.
construccion::construccion(QWidget* ventana, std::string_view clave_titulo,
                           configuracion::informacion_construccion& infoC,
                           std::function<bool(bool solo_raiz)> construir)
    : dialogo(ventana, clave_titulo),
      infoC_(infoC),
      construir_(std::move(construir)),
      nivel_(new deslizador("nivel", C::nivel_minimo, C::nivel_maximo, infoC.nivel, this)),
      deteccion_de_ciclos_(
          new eleccion<bool>("deteccion_de_ciclos", {{true, "si"}, {false, "no"}}, infoC.deteccion_ciclos, this)),
      regla_de_seleccion_(
          new eleccion<resolucion::seleccion>("regla_de_seleccion",
                                              {{resolucion::seleccion::izquierda, "izquierda"},
                                               {resolucion::seleccion::derecha, "derecha"},
                                               {resolucion::seleccion::indeterminada, "indeterminada"}},
                                              infoC.regla_seleccion, this)),
      regla_de_busqueda_(
          new eleccion<resolucion::busqueda>("regla_de_busqueda",
                                             {{resolucion::busqueda::arriba, "arriba"},
                                              {resolucion::busqueda::abajo, "abajo"},
                                              {resolucion::busqueda::indeterminada, "indeterminada"}},
                                             infoC.regla_busqueda, this)),
      negacion_(new eleccion<bool>("negacion", {{true, "si"}, {false, "no"}}, infoC.negacion, this)),
      desconocido_(new eleccion<resolucion::desconocido>(
          "desconocido",
          {{resolucion::desconocido::error, "error_valor"}, {resolucion::desconocido::fallo, "fallo_valor"}},
          infoC.desconocido, this)),
      tras_error_(new eleccion<resolucion::tras_error>(
          "tras_error", {{resolucion::tras_error::parar, "parar"}, {resolucion::tras_error::seguir, "seguir"}},
          infoC.tras_error, this)),
      biblioteca_(new eleccion<resolucion::modo_biblioteca>(
          "biblioteca",
          {{resolucion::modo_biblioteca::pasos, "pasos"}, {resolucion::modo_biblioteca::clausulas, "clausulas"}},
          infoC.biblioteca, this)) {
  // The order of these calls is the order of the rows on screen.
  add_item(nivel_);
  add_item(deteccion_de_ciclos_);
  add_item(regla_de_seleccion_);
  add_item(regla_de_busqueda_);
  add_item(negacion_);
  add_item(desconocido_);
  add_item(tras_error_);
  add_item(biblioteca_);
  add_button("completar", [this] { completar(false); });
  add_button("iniciar", [this] { completar(true); });
  // Leaves without guardar(), so changes made in the widgets since the last confirmation are
  // dropped.
  add_button("cancelar", [this] { reject(); });
}

// Copies every widget's value, changed or not. A new setting needs a line here as well as its
// widget, or the choice made in the dialog would have no effect.
void construccion::guardar() {
  infoC_.nivel = nivel_->valor();
  infoC_.deteccion_ciclos = deteccion_de_ciclos_->valor();
  infoC_.regla_seleccion = regla_de_seleccion_->valor();
  infoC_.regla_busqueda = regla_de_busqueda_->valor();
  infoC_.negacion = negacion_->valor();
  infoC_.desconocido = desconocido_->valor();
  infoC_.tras_error = tras_error_->valor();
  infoC_.biblioteca = biblioteca_->valor();
}

// Stores first, because the build function receives only solo_raiz and has to find the new
// settings in infoC.
void construccion::completar(bool solo_raiz) {
  guardar();
  // After a failed build the dialog stays open with the user's choices, ready to be changed and
  // tried again.
  if (!construir_(solo_raiz)) return;
  accept();
}

}  // namespace interfaz
