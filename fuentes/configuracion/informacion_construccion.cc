// Step operations of the construction settings.
#include "configuracion/informacion_construccion.h"

namespace configuracion {

// Puts back the fixed restore values; max_nodos has none and keeps what the start-up file gave.
void informacion_construccion::restaurar() {
  nivel = nivel_restauracion;
  deteccion_ciclos = deteccion_ciclos_restauracion;
  regla_busqueda = regla_busqueda_restauracion;
  regla_seleccion = regla_seleccion_restauracion;
  negacion = negacion_restauracion;
  desconocido = desconocido_restauracion;
  tras_error = tras_error_restauracion;
  biblioteca = biblioteca_restauracion;
}

void informacion_construccion::inc_nivel() {
  // The bound is tested before the step, so 99 becomes 100 and 100 stays there.
  if (nivel_maximo > nivel) ++nivel;
}

void informacion_construccion::dec_nivel() {
  // Likewise 1 stays at 1.
  if (nivel_minimo < nivel) --nivel;
}

void informacion_construccion::cambio_deteccion_ciclos() { deteccion_ciclos = !deteccion_ciclos; }

}  // namespace configuracion
