// The two rules of an SLD build: which matching clauses come first, and which literal is resolved.
#pragma once

#include <cstdint>

namespace resolucion {

// Order of the matching clauses: program order, reverse order, random order.
enum class busqueda : std::uint8_t { arriba, abajo, indeterminada };
// Selected literal: the first, the last, a random one.
enum class seleccion : std::uint8_t { izquierda, derecha, indeterminada };

}  // namespace resolucion
