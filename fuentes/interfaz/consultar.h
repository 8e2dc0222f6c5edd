// The Consult dialog: names the program and goal files, or types the goal, then builds and draws
// their tree (whole, or the root only).
#pragma once

#include "interfaz/dialogo.h"

namespace configuracion {
struct informacion_general;
}  // namespace configuracion

namespace interfaz {

class campos_ficheros;
class myapp;

class consultar : public dialogo {
 public:
  consultar(myapp& app, configuracion::informacion_general& infoG);

  campos_ficheros& campos() { return *campos_; }

  // The `completar` chain (whole tree) or, with `solo_raiz`, the `iniciar` chain. The dialog stays
  // open with the names typed when the build fails; the files in force stay those of the last tree.
  void completar(bool solo_raiz);

 private:
  myapp& app_;
  campos_ficheros* campos_;
};

}  // namespace interfaz
