// The drawable record of one program clause: its number, head and body, its listing text, and the
// break point the user toggles on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "escena/recorrido.h"

namespace escena {

class informacion_programa {
 public:
  informacion_programa(int numero_nodo, std::string cabeza, std::vector<std::string> cuerpo);

  // Sets the break point when it is off, clears it when it is on.
  void activar_desactivar() { activado = !activado; }

  int numero_nodo;  // clause number; negative for the list library's
  std::string cabeza;
  std::vector<std::string> cuerpo;  // empty for a fact
  std::string texto;                // listing text: "1 p(a)." or the head, ":-" and one body line each
  std::string warning;    // the warning drawn under it: calls of predicates nothing defines; may be empty
  bool activado = false;  // a break point is set
  // The line where the program stopped reading: drawn in the error colour, without a break point.
  bool marca_error = false;
  // Canvas graphicals of the listing text and of the break-point mark while they are drawn.
  std::int32_t texto_id = -1;
  std::int32_t circulo_id = -1;
};

// The listing's item of clause `numero` (the program's are at their numbers, the library's follow
// them); nullptr when the listing has none.
const informacion_programa* clausula_del_listado(const recorrido<informacion_programa>& listado, int numero);

}  // namespace escena
