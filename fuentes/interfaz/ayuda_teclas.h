// The key-help dialog: the labels of the language table that name the keys, in groups separated by
// lines of hyphens.
#pragma once

#include <QStringList>

#include "interfaz/dialogo.h"

namespace interfaz {

class myapp;

class ayuda_teclas : public dialogo {
 public:
  explicit ayuda_teclas(myapp& app);

  // The nineteen lines shown, in order.
  const QStringList& lineas() const { return lineas_; }

 private:
  QStringList lineas_;
};

}  // namespace interfaz
