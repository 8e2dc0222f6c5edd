// The Details dialog: the files, the state, size and depth of the last tree and the rules it was
// built with, as read-only fields taken when it opens.
#pragma once

#include <QStringList>

#include "interfaz/dialogo.h"

namespace interfaz {

class myapp;

class detalles : public dialogo {
 public:
  explicit detalles(myapp& app);

  // The eight values shown, in order.
  const QStringList& valores() const { return valores_; }

 private:
  QStringList valores_;
};

}  // namespace interfaz
