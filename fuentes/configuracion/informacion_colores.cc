// The start-up keys of the colour settings.
#include "configuracion/informacion_colores.h"

#include <array>
#include <string>
#include <utility>

namespace configuracion {

void informacion_colores::procesar_color(std::string_view clave, std::string_view valor) {
  // Pairs each key with the address of a member of this object, so the table is rebuilt on each
  // call and a new colour needs just one more row.
  const std::array<std::pair<std::string_view, std::string*>, 13> fields{{
      {"nodoColor", &nodo},
      {"corteColor", &corte},
      {"falloColor", &fallo},
      {"exitoColor", &exito},
      {"cicloColor", &ciclo},
      {"topeColor", &tope},
      {"uniColor", &unificacion},
      {"uniPrimColor", &unificacion_primitiva},
      {"programaColor", &programa},
      {"colorHastaExito", &colorHastaExito},
      {"colorHastaPuntoRuptura", &colorHastaPuntoRuptura},
      {"colorPasoAPaso", &colorPasoAPaso},
      {"errorColor", &error},
  }};
  for (const auto& [key, field] : fields) {
    // The comparison is exact, and the value is stored as given, without checking that it names a
    // colour.
    if (key == clave) {
      *field = valor;
      return;
    }
  }
}

}  // namespace configuracion
