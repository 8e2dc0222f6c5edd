// Node and label boxes for the JSON.
#include "cli/node_boxes.h"

#include <algorithm>
#include <string>

#include "cli/json_output.h"
#include "escena/informacion_programa.h"
#include "escena/medida_texto.h"
#include "resolucion/node_kind.h"

namespace cli {

// Measures a tree's texts as its nodes stream in, lays the tree out once, then answers with pixel
// boxes by node number. begin takes the widest program clause and reserves room for the nodes,
// node appends one measure per node, and place turns the measures into positions, so the calls
// must come in that order before a box is read. The per-node vectors share one index, numero - 1,
// which holds only if nodes arrive numbered 1, 2, 3 without gaps. whole_tree_boxes runs the
// sequence.
void node_boxes::begin(const std::vector<resolucion::display_clause>& programa,
                       const resolucion::tree_summary& resumen) {
  parent_.reserve(static_cast<std::size_t>(resumen.numero_nodos));
  measures_.reserve(static_cast<std::size_t>(resumen.numero_nodos));
  for (const resolucion::display_clause& clausula : programa) {
    const escena::informacion_programa item(clausula.numero, clausula.cabeza, clausula.cuerpo);
    program_width_ = std::max(program_width_, escena::medir_texto(item.texto, v_.fuente).w);
  }
}

void node_boxes::node(const resolucion::node_record& nodo) {
  // Numbers count from 1 but the vectors from 0, so a padre of 3 is stored as 2, and a padre of 0
  // as -1.
  parent_.push_back(nodo.padre - 1);
  // Goals stand aligned here: the batch command has no alignment setting.
  text_.clear();
  append_node_text(text_, nodo);
  measures_.push_back(
      escena::measure_node(text_,
                           {resolucion::tipo_de(nodo), resolucion::corte_de(nodo), nodo.objetivo_padre,
                            nodo.paso == resolucion::step_kind::cl ? nodo.paso_numero : 0, nodo.sustitucion,
                            resolucion::aridad_de(nodo)},
                           false, v_, label_));
  if (nodo.subsidiaria) framed_.push_back(static_cast<std::size_t>(nodo.numero - 1));
}

// The displacement needs the leftmost edge found by the layout, so place_texts has to run first.
void node_boxes::place() {
  placed_ = escena::place_texts(parent_, measures_, framed_, v_);
  displacement_ = escena::tree_displacement(placed_.leftmost, program_width_, v_);
}

canvas_box node_boxes::caja(int numero) const {
  const auto i = static_cast<std::size_t>(numero - 1);
  const escena::text_measure& m = measures_[i];
  // The x of the layout is a node's centre: with displacement 30, x 100 and width 40 the box
  // starts at 110.
  return {displacement_ + placed_.x[i] - m.ancho / 2, placed_.top(i), m.ancho, m.alto};
}

canvas_box node_boxes::caja_etiqueta(int numero) const {
  const auto i = static_cast<std::size_t>(numero - 1);
  const double ancho = measures_[i].etiqueta;
  return {displacement_ + placed_.x[i] - ancho / 2, placed_.label_top(placed_.level[i]), ancho,
          placed_.label_height};
}

std::optional<node_boxes> whole_tree_boxes(const configuracion::informacion_visualizacion& v,
                                           const std::function<void(resolucion::display_sink&)>& tree) {
  if (!v.fits_texts()) return std::nullopt;
  // The drawing's reductions are undone on a copy, which leaves the caller's settings as they
  // were.
  configuracion::informacion_visualizacion whole_tree = v;
  whole_tree.etiqueta_arcos = configuracion::informacion_visualizacion::etiqueta_arcos_restauracion;
  whole_tree.objetivo_mostrado = configuracion::informacion_visualizacion::objetivo_mostrado_restauracion;
  whole_tree.hide_failures = false;
  whole_tree.goal_width = 0;
  std::optional<node_boxes> boxes(std::in_place, whole_tree);
  tree(*boxes);
  boxes->place();
  return boxes;
}

}  // namespace cli
