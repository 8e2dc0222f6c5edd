// The About dialog: the program's name, version and credits.
#pragma once

#include <QStringList>

#include "interfaz/dialogo.h"

namespace interfaz {

class myapp;

class acerca_de : public dialogo {
 public:
  explicit acerca_de(myapp& app);

  // The seven lines shown, in order.
  const QStringList& lineas() const { return lineas_; }

 private:
  QStringList lineas_;
};

}  // namespace interfaz
