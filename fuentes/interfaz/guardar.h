// The Save dialog: copies the program and goal files to new names, takes the new names, and builds
// and draws their tree.
#pragma once

#include "interfaz/dialogo.h"

namespace configuracion {
struct informacion_general;
}  // namespace configuracion

namespace interfaz {

class campos_ficheros;
class myapp;

class guardar : public dialogo {
 public:
  guardar(myapp& app, configuracion::informacion_general& infoG);

  campos_ficheros& campos() { return *campos_; }

  // The `aceptar` chain. Writing over an existing file other than the current one is asked first; a
  // "no" ends the chain with the dialog open. A failed copy is reported and ends it with the names
  // unchanged; a program copy made before a failed goal copy stays.
  void aceptar();

 private:
  myapp& app_;
  configuracion::informacion_general& infoG_;
  campos_ficheros* campos_;
};

}  // namespace interfaz
