// Where the drawing puts every node's text and the label of the arc entering it, in canvas pixels,
// for the JSON: one pass over the nodes measures their texts (numbers only are kept), the text-aware
// layout places them, and the JSON writer reads the boxes as the nodes come again.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "configuracion/informacion_visualizacion.h"
#include "escena/text_layout.h"
#include "resolucion/display_sink.h"

namespace cli {

// x, y (top left), width, height.
using canvas_box = std::array<double, 4>;

class node_boxes final : public resolucion::display_sink {
 public:
  explicit node_boxes(const configuracion::informacion_visualizacion& v) : v_(v) {}

  void begin(const std::vector<resolucion::display_clause>& programa,
             const resolucion::tree_summary& resumen) override;
  void node(const resolucion::node_record& nodo) override;
  // Lays the measured nodes out; the boxes are read after it.
  void place();

  // Of node number `numero` (from 1).
  canvas_box caja(int numero) const;
  canvas_box caja_etiqueta(int numero) const;

 private:
  const configuracion::informacion_visualizacion v_;  // a copy: the boxes may outlive the settings given
  std::vector<int> parent_;
  std::vector<escena::text_measure> measures_;
  std::vector<std::size_t> framed_;
  double program_width_ = 0.0;
  std::string text_;  // a node's text and its arc's label, each reused from node to node
  std::string label_;
  escena::text_placement placed_;
  double displacement_ = 0.0;
};

// The boxes of the tree that `tree` hands over, laid out, when `v` fits the texts; none otherwise.
// They are those of the whole tree: what the drawing leaves out for a lesson is the drawing's alone.
std::optional<node_boxes> whole_tree_boxes(const configuracion::informacion_visualizacion& v,
                                           const std::function<void(resolucion::display_sink&)>& tree);

}  // namespace cli
