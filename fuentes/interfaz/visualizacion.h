// The Display dialog: spacing, offsets, font size, arc labels, goal display and alignment, the layout
// fitted to the texts or not, only the paths to successes, the goal width; confirming
// lays out and redraws what is shown, without building the tree again.
#pragma once

#include <string>

#include "interfaz/dialogo.h"
#include "interfaz/eleccion.h"

namespace dibujo {
class ejecucion;
class zona_dibujo;
}  // namespace dibujo

namespace configuracion {
struct informacion_visualizacion;
}  // namespace configuracion

namespace interfaz {

class deslizador;
class myapp;

class visualizacion : public dialogo {
 public:
  visualizacion(myapp& app, configuracion::informacion_visualizacion& infoV, dibujo::ejecucion& ejec,
                dibujo::zona_dibujo& zd);

  deslizador& factor_horizontal() { return *factor_horizontal_; }
  deslizador& salto_vertical() { return *salto_vertical_; }
  deslizador& desplazamiento_horizontal() { return *desplazamiento_horizontal_; }
  deslizador& desplazamiento_vertical() { return *desplazamiento_vertical_; }
  deslizador& tamano_fuente() { return *tamano_fuente_; }
  eleccion<std::string>& etiqueta_de_arcos() { return *etiqueta_de_arcos_; }
  eleccion<std::string>& objetivo_mostrado() { return *objetivo_mostrado_; }
  eleccion<bool>& alineacion_objetivos() { return *alineacion_objetivos_; }
  eleccion<bool>& ajuste_textos() { return *ajuste_textos_; }
  eleccion<bool>& hide_failures() { return *hide_failures_; }
  deslizador& goal_width() { return *goal_width_; }

  // The `aceptar` chain: `guardar`, positions, redraw, close.
  void aceptar();

 private:
  void guardar();

  configuracion::informacion_visualizacion& infoV_;
  dibujo::ejecucion& ejec_;
  dibujo::zona_dibujo& zd_;
  deslizador* factor_horizontal_;
  deslizador* salto_vertical_;
  deslizador* desplazamiento_horizontal_;
  deslizador* desplazamiento_vertical_;
  deslizador* tamano_fuente_;
  eleccion<std::string>* etiqueta_de_arcos_;
  eleccion<std::string>* objetivo_mostrado_;
  eleccion<bool>* alineacion_objetivos_;
  eleccion<bool>* ajuste_textos_;
  eleccion<bool>* hide_failures_;
  deslizador* goal_width_;
};

}  // namespace interfaz
