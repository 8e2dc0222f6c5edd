// The rules of an SLD build: which matching clauses come first, which literal is resolved, what a call
// nobody defines does, whether the build goes on after an error, and how the list library is drawn.
#pragma once

#include <cstdint>

namespace resolucion {

// Order of the matching clauses: program order, reverse order, random order.
enum class busqueda : std::uint8_t { arriba, abajo, indeterminada };
// Selected literal: the first, the last, a random one.
enum class seleccion : std::uint8_t { izquierda, derecha, indeterminada };
// A call to a predicate nobody defines: an existence error, as in Prolog, or a plain failure.
enum class desconocido : std::uint8_t { error, fallo };
// After the first error: the build stops there, as Prolog does, or goes on to show the rest.
enum class tras_error : std::uint8_t { parar, seguir };
// How a call of a list predicate is drawn: one step with a child per solution (pasos), or resolved
// with the library's clauses as ordinary steps (clausulas). Predicates that call goals always take
// the second way.
enum class modo_biblioteca : std::uint8_t { pasos, clausulas };

}  // namespace resolucion
