// General settings: the program and goal files, the external editor and its size class, the language
// code, and the statistics of the last tree. Plain fields: each is read and written directly.
#pragma once

#include <string>

namespace interfaz {

struct informacion_general {
  std::string programa;
  std::string objetivo;
  std::string idioma = "es";  // for information; the language table keeps its own copy
  // Empty: the platform's own way to edit a text file (see the external editor).
  std::string mi_editor;
  std::string editor_interno = "chico";  // chico, or any other name for the large size
  int maxima_profundidad = 0;
  std::string estado = "completo";  // completo or incompleto
  int numero_nodos = 0;
  double maxima_longitud_rama_izquierda = 0.0;
  double maximo_ancho_programa = 0.0;
  double desplazamiento = 0.0;

  bool editor_chico() const { return editor_interno == "chico"; }
};

}  // namespace interfaz
