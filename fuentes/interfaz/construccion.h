// The Construction dialog: depth limit, loop detection, selection and search rules; confirming builds
// the tree again and draws it whole or from the root. The comparison of two trees chooses its second
// settings with it too.
#pragma once

#include <functional>
#include <string_view>

#include "interfaz/dialogo.h"
#include "interfaz/eleccion.h"
#include "resolucion/reglas.h"

namespace configuracion {
struct informacion_construccion;
}  // namespace configuracion

namespace interfaz {

class deslizador;
class myapp;

class construccion : public dialogo {
 public:
  construccion(myapp& app, configuracion::informacion_construccion& infoC);
  // Titled `clave_titulo`; confirming stores the values into `infoC` and runs `construir` (with
  // whether only the root is to be drawn), which closes the dialog when it succeeds.
  construccion(QWidget* ventana, std::string_view clave_titulo, configuracion::informacion_construccion& infoC,
               std::function<bool(bool solo_raiz)> construir);

  deslizador& nivel() { return *nivel_; }
  eleccion<bool>& deteccion_de_ciclos() { return *deteccion_de_ciclos_; }
  eleccion<resolucion::seleccion>& regla_de_seleccion() { return *regla_de_seleccion_; }
  eleccion<resolucion::busqueda>& regla_de_busqueda() { return *regla_de_busqueda_; }
  eleccion<bool>& negacion() { return *negacion_; }
  eleccion<resolucion::desconocido>& desconocido() { return *desconocido_; }
  eleccion<resolucion::tras_error>& tras_error() { return *tras_error_; }

  // The `completar` chain or, with `solo_raiz`, the `iniciar` chain. The values are stored before
  // the build, so they stay when it fails.
  void completar(bool solo_raiz);

 private:
  void guardar();

  configuracion::informacion_construccion& infoC_;
  std::function<bool(bool)> construir_;
  deslizador* nivel_;
  eleccion<bool>* deteccion_de_ciclos_;
  eleccion<resolucion::seleccion>* regla_de_seleccion_;
  eleccion<resolucion::busqueda>* regla_de_busqueda_;
  eleccion<bool>* negacion_;
  eleccion<resolucion::desconocido>* desconocido_;
  eleccion<resolucion::tras_error>* tras_error_;
  eleccion<resolucion::modo_biblioteca>* biblioteca_;
};

}  // namespace interfaz
