// The Construction dialog: depth limit, loop detection, selection and search rules; confirming builds
// the tree again and draws it whole or from the root.
#pragma once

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

  deslizador& nivel() { return *nivel_; }
  eleccion<bool>& deteccion_de_ciclos() { return *deteccion_de_ciclos_; }
  eleccion<resolucion::seleccion>& regla_de_seleccion() { return *regla_de_seleccion_; }
  eleccion<resolucion::busqueda>& regla_de_busqueda() { return *regla_de_busqueda_; }
  eleccion<bool>& negacion() { return *negacion_; }

  // The `completar` chain or, with `solo_raiz`, the `iniciar` chain. The values are stored before
  // the build, so they stay when it fails.
  void completar(bool solo_raiz);

 private:
  void guardar();

  myapp& app_;
  configuracion::informacion_construccion& infoC_;
  deslizador* nivel_;
  eleccion<bool>* deteccion_de_ciclos_;
  eleccion<resolucion::seleccion>* regla_de_seleccion_;
  eleccion<resolucion::busqueda>* regla_de_busqueda_;
  eleccion<bool>* negacion_;
};

}  // namespace interfaz
