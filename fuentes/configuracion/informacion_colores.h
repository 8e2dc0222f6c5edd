// The colours of the drawing, as X11 colour names, and the start-up keys that set them.
#pragma once

#include <string>
#include <string_view>

namespace configuracion {

struct informacion_colores {
  std::string nodo = "darkBlue";
  std::string corte = "darkCyan";
  std::string fallo = "red";
  std::string exito = "darkGreen";
  std::string ciclo = "darkMagenta";
  std::string tope = "gray";
  std::string unificacion = "darkGoldenrod";
  std::string unificacion_primitiva = "chocolate";
  std::string programa = "black";
  std::string colorHastaExito = "green";
  std::string colorHastaPuntoRuptura = "red";
  std::string colorPasoAPaso = "blue";
  std::string error = "deepPink3";  // text of a branch ended by an error; start-up key errorColor

  // Sets the colour of a start-up key (nodoColor, corteColor, ...; case matters); other keys are
  // ignored.
  void procesar_color(std::string_view clave, std::string_view valor);
};

}  // namespace configuracion
