// How the tree is built: depth limit, loop detection, search and selection rules, negation and control, with their bounds,
// restore values and the step operations the keys call. Names are compared as whole texts.
#pragma once

#include <string>

namespace configuracion {

struct informacion_construccion {
  static constexpr int nivel_minimo = 1;
  static constexpr int nivel_maximo = 100;
  static constexpr int nivel_restauracion = 10;
  static constexpr const char* deteccion_ciclos_restauracion = "no";
  static constexpr const char* regla_busqueda_restauracion = "arriba";
  static constexpr const char* regla_seleccion_restauracion = "izquierda";
  static constexpr const char* negacion_restauracion = "si";
  static constexpr const char* desconocido_restauracion = "error";
  static constexpr const char* tras_error_restauracion = "parar";

  int nivel = nivel_restauracion;
  std::string deteccion_ciclos = "no";       // si, or anything else meaning no
  std::string regla_busqueda = "arriba";     // arriba, abajo, indeterminada
  std::string regla_seleccion = "izquierda"; // izquierda, derecha, indeterminada
  std::string negacion = "si";               // si: \+, ;, ->, findall/3... run as built-ins
  std::string desconocido = "error";         // a call nobody defines: error (existence error), fallo (fails)
  std::string tras_error = "parar";          // parar: the build ends at the first error; seguir: goes on
  std::string max_nodos;  // the start-up file's node budget as written (presupuesto_nodos); empty: none

  void restaurar();
  void inc_nivel();
  void dec_nivel();
  void cambio_deteccion_ciclos();

  bool ciclos_activados() const { return deteccion_ciclos == "si"; }
  bool negacion_activada() const { return negacion != "no"; }
  bool unknown_fails() const { return desconocido == "fallo"; }
  bool after_error_continues() const { return tras_error == "seguir"; }
};

}  // namespace configuracion
