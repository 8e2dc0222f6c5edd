// How the tree is built: depth limit, loop detection, search and selection rules, negation and control, how
// the list library is drawn, with their bounds, restore values and the step operations the keys call.
#pragma once

#include <string>

#include "resolucion/reglas.h"

namespace configuracion {

struct informacion_construccion {
  static constexpr int nivel_minimo = 1;
  static constexpr int nivel_maximo = 100;
  static constexpr int nivel_restauracion = 10;
  static constexpr bool deteccion_ciclos_restauracion = false;
  static constexpr resolucion::busqueda regla_busqueda_restauracion = resolucion::busqueda::arriba;
  static constexpr resolucion::seleccion regla_seleccion_restauracion = resolucion::seleccion::izquierda;
  static constexpr bool negacion_restauracion = true;
  static constexpr resolucion::desconocido desconocido_restauracion = resolucion::desconocido::error;
  static constexpr resolucion::tras_error tras_error_restauracion = resolucion::tras_error::parar;
  static constexpr resolucion::modo_biblioteca biblioteca_restauracion = resolucion::modo_biblioteca::pasos;

  int nivel = nivel_restauracion;
  bool deteccion_ciclos = deteccion_ciclos_restauracion;
  resolucion::busqueda regla_busqueda = regla_busqueda_restauracion;
  resolucion::seleccion regla_seleccion = regla_seleccion_restauracion;
  bool negacion = negacion_restauracion;  // \+, ;, ->, findall/3... run as built-ins
  resolucion::desconocido desconocido = desconocido_restauracion;
  resolucion::tras_error tras_error = tras_error_restauracion;
  resolucion::modo_biblioteca biblioteca = biblioteca_restauracion;  // list predicates: one step, or their clauses
  std::string max_nodos;  // the start-up file's node budget as written (presupuesto_nodos); empty: none

  void restaurar();
  void inc_nivel();
  void dec_nivel();
  void cambio_deteccion_ciclos();
};

}  // namespace configuracion
