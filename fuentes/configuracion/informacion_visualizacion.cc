// Step operations of the display settings.
#include "configuracion/informacion_visualizacion.h"

namespace configuracion {
namespace {

// Moves by one and stops at the bound. A value already beyond the maximum is left as it is, not
// pulled back: with a maximum of 24, 23 gives 24, while 24 and 30 stay.
void step_up(int& value, int maximum) {
  if (maximum > value) ++value;
}

void step_down(int& value, int minimum) {
  if (minimum < value) --value;
}

}  // namespace

void informacion_visualizacion::restaurar() {
  factor_horizontal = factor_horizontal_restauracion;
  salto_vertical = salto_vertical_restauracion;
  desplazamiento_horizontal = desplazamiento_horizontal_restauracion;
  desplazamiento_vertical = desplazamiento_vertical_restauracion;
  // Unlike the spacing constants, this restore value and that of ajuste_textos are members, so
  // restoring returns to what start-up stored in them.
  fuente = fuente_restauracion;
  etiqueta_arcos = etiqueta_arcos_restauracion;
  objetivo_mostrado = objetivo_mostrado_restauracion;
  alineacion_objetivos = alineacion_objetivos_restauracion;
  ajuste_textos = ajuste_textos_restauracion;
  // These two have no restore constant: restoring shows every branch again and lifts the limit on
  // goal width.
  hide_failures = false;
  goal_width = 0;
}

void informacion_visualizacion::inc_factor_o_desplazamiento_horizontal(bool shift) {
  if (shift) {
    step_up(desplazamiento_horizontal, desplazamiento_horizontal_maximo);
  } else {
    step_up(factor_horizontal, factor_horizontal_maximo);
  }
}

void informacion_visualizacion::dec_factor_o_desplazamiento_horizontal(bool shift) {
  if (shift) {
    step_down(desplazamiento_horizontal, desplazamiento_horizontal_minimo);
  } else {
    step_down(factor_horizontal, factor_horizontal_minimo);
  }
}

void informacion_visualizacion::inc_salto_o_desplazamiento_vertical(bool shift) {
  if (shift) {
    step_up(desplazamiento_vertical, desplazamiento_vertical_maximo);
  } else {
    step_up(salto_vertical, salto_vertical_maximo);
  }
}

void informacion_visualizacion::dec_salto_o_desplazamiento_vertical(bool shift) {
  if (shift) {
    step_down(desplazamiento_vertical, desplazamiento_vertical_minimo);
  } else {
    step_down(salto_vertical, salto_vertical_minimo);
  }
}

// Cycles umg, numclausula, ambos and back to umg. The last branch also takes any other value, so
// "ninguna" goes to umg and the cycle never returns to it.
void informacion_visualizacion::cambio_etiqueta_arcos() {
  if (etiqueta_arcos == "umg") {
    etiqueta_arcos = "numclausula";
  } else if (etiqueta_arcos == "numclausula") {
    etiqueta_arcos = "ambos";
  } else {
    etiqueta_arcos = "umg";
  }
}

// Switches between two of the three displays; from "elidido" the first step gives "completo".
void informacion_visualizacion::cambio_objetivo_mostrado() {
  objetivo_mostrado = objetivo_mostrado == "completo" ? "seleccionado" : "completo";
}

void informacion_visualizacion::cambio_alineacion_objetivos() { alineacion_objetivos = !alineacion_objetivos; }

void informacion_visualizacion::inc_fuente() { step_up(fuente, fuente_maximo); }

void informacion_visualizacion::dec_fuente() { step_down(fuente, fuente_minimo); }

}  // namespace configuracion
