// General settings: the program and goal files, the external editor and its size class, the language
// code, and the statistics of the last tree. Plain fields: each is read and written directly.
#pragma once

#include <string>
#include <vector>

namespace configuracion {

struct informacion_general {
  std::string programa;
  std::string objetivo;
  std::string idioma = "es";  // for information; the language table keeps its own copy
  // Empty: the platform's own way to edit a text file (see the external editor).
  std::string mi_editor;
  // The start-up file of the working directory that named `mi_editor`, whose command runs only with
  // the user's consent; empty when the command is the user's own (or none).
  std::string origen_editor;
  std::string editor_interno = "chico";  // chico, or any other name for the large size
  int maxima_profundidad = 0;
  std::string estado = "completo";  // completo or incompleto
  std::string limite;               // the memory guard's limit that stopped the build: nodos, memoria or none
  int error_node = 0;               // the error leaf where Prolog's run ends; 0 when none does
  int numero_nodos = 0;
  double maxima_longitud_rama_izquierda = 0.0;
  double maximo_ancho_programa = 0.0;
  double desplazamiento = 0.0;
  // With the layout that knows the texts, each level's row of node texts, root first: its top and the
  // bottom of its tallest text, where the arcs to the next level start slanting.
  struct row_of_texts {
    double top = 0.0;
    double bottom = 0.0;
  };
  std::vector<row_of_texts> text_rows;

  bool editor_chico() const { return editor_interno == "chico"; }
};

}  // namespace configuracion
