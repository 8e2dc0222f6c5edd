// The Construction dialog: depth limit, loop detection, selection and search rules; confirming builds
// the tree again and draws it whole or from the root.
#pragma once

#include "interfaz/dialogo.h"

namespace configuracion {
struct informacion_construccion;
}  // namespace configuracion

namespace interfaz {

class deslizador;
class eleccion;
class myapp;

class construccion : public dialogo {
 public:
  construccion(myapp& app, configuracion::informacion_construccion& infoC);

  deslizador& nivel() { return *nivel_; }
  eleccion& deteccion_de_ciclos() { return *deteccion_de_ciclos_; }
  eleccion& regla_de_seleccion() { return *regla_de_seleccion_; }
  eleccion& regla_de_busqueda() { return *regla_de_busqueda_; }

  // The `completar` chain or, with `solo_raiz`, the `iniciar` chain. The values are stored before
  // the build, so they stay when it fails.
  void completar(bool solo_raiz);

 private:
  void guardar();

  myapp& app_;
  configuracion::informacion_construccion& infoC_;
  deslizador* nivel_;
  eleccion* deteccion_de_ciclos_;
  eleccion* regla_de_seleccion_;
  eleccion* regla_de_busqueda_;
  eleccion* negacion_;
  eleccion* biblioteca_;
};

}  // namespace interfaz
