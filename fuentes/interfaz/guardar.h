// The Save dialog: copies the program and goal files to new names, takes the new names, and builds
// and draws their tree.
#pragma once

#include "interfaz/dialogo.h"

namespace dibujo {
class ejecucion;
class zona_dibujo;
}  // namespace dibujo

namespace interfaz {

class campos_ficheros;
class myapp;
struct informacion_general;

class guardar : public dialogo {
 public:
  guardar(myapp& app, informacion_general& infoG, dibujo::ejecucion& ejec, dibujo::zona_dibujo& zd);

  campos_ficheros& campos() { return *campos_; }

  // The `aceptar` chain. A failed copy is reported and ends it with the names unchanged; a program
  // copy made before a failed goal copy stays.
  void aceptar();

 private:
  myapp& app_;
  informacion_general& infoG_;
  dibujo::ejecucion& ejec_;
  dibujo::zona_dibujo& zd_;
  campos_ficheros* campos_;
};

}  // namespace interfaz
