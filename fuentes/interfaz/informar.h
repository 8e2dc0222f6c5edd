// The information message box through which the shell reports a failed step; the drawing layer
// below it owns the one implementation.
#pragma once

#include "dibujo/ventanas.h"

namespace interfaz {

using dibujo::informar;

}  // namespace interfaz
