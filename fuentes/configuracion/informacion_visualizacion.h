// How the tree is drawn: spacing, offsets, font size, arc labels, goal display and alignment, what is
// left out for a lesson (failed branches, long goals), with their bounds, restore values and the step
// operations the keys call.
#pragma once

#include <string>

namespace configuracion {

struct informacion_visualizacion {
  static constexpr int factor_horizontal_minimo = 1;
  static constexpr int factor_horizontal_maximo = 200;
  static constexpr int factor_horizontal_restauracion = 18;
  static constexpr int salto_vertical_minimo = 1;
  static constexpr int salto_vertical_maximo = 100;
  static constexpr int salto_vertical_restauracion = 12;
  static constexpr int desplazamiento_horizontal_minimo = 0;
  static constexpr int desplazamiento_horizontal_maximo = 100;
  static constexpr int desplazamiento_horizontal_restauracion = 0;
  static constexpr int desplazamiento_vertical_minimo = 0;
  static constexpr int desplazamiento_vertical_maximo = 100;
  static constexpr int desplazamiento_vertical_restauracion = 0;
  static constexpr int fuente_minimo = 6;
  static constexpr int fuente_maximo = 24;
  static constexpr const char* etiqueta_arcos_restauracion = "ambos";
  static constexpr const char* objetivo_mostrado_restauracion = "completo";
  static constexpr bool alineacion_objetivos_restauracion = true;
  static constexpr int goal_width_minimo = 0;
  static constexpr int goal_width_maximo = 200;

  int factor_horizontal = factor_horizontal_restauracion;
  int salto_vertical = salto_vertical_restauracion;
  int desplazamiento_horizontal = desplazamiento_horizontal_restauracion;
  int desplazamiento_vertical = desplazamiento_vertical_restauracion;
  int fuente = 10;
  int fuente_restauracion = 10;          // writable: the start-up size becomes the restore size
  std::string etiqueta_arcos = "ambos";  // umg, numclausula, ambos, ninguna (cut marks only)
  // completo, seleccionado, elidido (the selected literal in place, "…" for the others)
  std::string objetivo_mostrado = "completo";
  bool alineacion_objetivos = alineacion_objetivos_restauracion;
  // Nodes and arc labels laid out as the boxes of their texts, clear of each other; else as points.
  bool ajuste_textos = true;
  bool ajuste_textos_restauracion = true;  // writable: the start-up value becomes the restore value
  // Only the paths to the goal's successes are drawn, a node whose branches were left out saying how
  // many.
  bool hide_failures = false;
  // The most characters a line of a node's text is drawn with, the rest cut to "…"; 0: no limit.
  int goal_width = 0;

  // Pixels per layout unit across, and from one row of the tree to the next.
  double unidad_horizontal() const { return factor_horizontal * 7.0; }
  double salto_fila() const { return salto_vertical * 5.0; }
  bool fits_texts() const { return ajuste_textos; }
  bool hides_failures() const { return hide_failures; }

  void restaurar();
  // With Shift held the offset moves, otherwise the spacing factor; both stop at their bounds.
  void inc_factor_o_desplazamiento_horizontal(bool shift);
  void dec_factor_o_desplazamiento_horizontal(bool shift);
  void inc_salto_o_desplazamiento_vertical(bool shift);
  void dec_salto_o_desplazamiento_vertical(bool shift);
  void cambio_etiqueta_arcos();
  void cambio_objetivo_mostrado();
  void cambio_alineacion_objetivos();
  void inc_fuente();
  void dec_fuente();
};

}  // namespace configuracion
