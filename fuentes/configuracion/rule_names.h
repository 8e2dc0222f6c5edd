// The names of the build rules' values: the language table's keys of their texts, and the names the
// batch command takes.
#pragma once

#include <string_view>

#include "resolucion/reglas.h"

namespace configuracion {

// arriba, abajo, indeterminada
constexpr std::string_view nombre(resolucion::busqueda regla) {
  switch (regla) {
    case resolucion::busqueda::arriba: return "arriba";
    case resolucion::busqueda::abajo: return "abajo";
    case resolucion::busqueda::indeterminada: break;
  }
  return "indeterminada";
}

// izquierda, derecha, indeterminada
constexpr std::string_view nombre(resolucion::seleccion regla) {
  switch (regla) {
    case resolucion::seleccion::izquierda: return "izquierda";
    case resolucion::seleccion::derecha: return "derecha";
    case resolucion::seleccion::indeterminada: break;
  }
  return "indeterminada";
}

}  // namespace configuracion
