// Text-aware placement: widths to design_boxes, heights to the rows.
#include "escena/text_layout.h"

#include <algorithm>
#include <cmath>

#include "escena/display_width.h"
#include "escena/medida_texto.h"
#include "resolucion/layout.h"

namespace escena {
namespace {

// `height(i)`: how far below its row's top node i's text ends.
template <class Height>
text_placement place(std::span<const int> parent, const resolucion::box_widths_of& widths, Height height,
                     std::span<const std::size_t> framed, const configuracion::informacion_visualizacion& v) {
  text_placement p;
  const std::size_t n = parent.size();
  p.label_height = line_height(v.fuente);
  if (n == 0) return p;

  p.level.assign(n, 0);
  std::vector<double> band;  // the tallest text on each level
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) p.level[i] = p.level[static_cast<std::size_t>(parent[i])] + 1;
    const auto l = static_cast<std::size_t>(p.level[i]);
    if (band.size() <= l) band.resize(l + 1, 0.0);
    band[l] = std::max(band[l], height(i));
  }

  std::vector<resolucion::frame_box> frames;
  p.x = resolucion::design_boxes(parent, widths, {static_cast<double>(v.factor_horizontal), frame_margin_pixels},
                                 framed, frames);
  // Offsets become positions in place: pre-order places every parent before its children.
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) p.x[i] += p.x[static_cast<std::size_t>(parent[i])];
    const resolucion::box_widths w = widths(i);
    p.leftmost = std::min(p.leftmost, p.x[i] - std::max(w.node, w.label) / 2);
  }
  for (const resolucion::frame_box& f : frames) p.leftmost = std::min(p.leftmost, p.x[f.node] + f.left);

  // Below a row's tallest text: room for the arcs to slant, the labels, and the arrowheads.
  const double slant = line_height(v.fuente);
  p.rows.resize(band.size());
  double top = v.desplazamiento_vertical * 5.0;
  for (std::size_t l = 0; l < band.size(); ++l) {
    p.rows[l] = {top, top + band[l]};
    top += std::max(v.salto_fila(), band[l] + slant + p.label_height + label_to_node);
  }
  return p;
}

}  // namespace

text_placement place_texts(std::span<const int> parent, std::span<const text_measure> measures,
                           std::span<const std::size_t> framed,
                           const configuracion::informacion_visualizacion& v) {
  return place(
      parent,
      [measures](std::size_t i) {
        return resolucion::box_widths{measures[i].ancho, i > 0 ? measures[i].etiqueta : 0.0};
      },
      [measures](std::size_t i) { return measures[i].bajada + measures[i].alto; }, framed, v);
}

text_placement place_texts(std::span<const int> parent, std::span<const cell_measure> measures,
                           std::span<const std::size_t> framed,
                           const configuracion::informacion_visualizacion& v) {
  const face_size face(v.fuente);
  return place(
      parent,
      [measures, face](std::size_t i) {
        return resolucion::box_widths{face.width(measures[i].text_cells), face.width(measures[i].label_cells)};
      },
      [measures, face](std::size_t i) { return face.height(measures[i].lines); }, framed, v);
}

text_measure measure_node(std::string_view text, const arc_label_fields& arc, bool lowered,
                          const configuracion::informacion_visualizacion& v, std::string& label) {
  const face_size face(v.fuente);
  const text_cells size = medir_celdas(text);
  // The label written out and then measured: read where the items keep it, a million unifiers are
  // counted slower than copied first (a quarter of the fitted layout of the ten-way tree).
  arc_label_text(arc, v.etiqueta_arcos, label);
  return {face.width(size.widest), face.height(size.lines), face.width(display_width(label)),
          lowered ? face.line / 2 : 0.0};
}

double tree_displacement(double leftmost, double program_width,
                         const configuracion::informacion_visualizacion& v) {
  return std::abs(std::min(0.0, leftmost - listing_clearance)) + program_width + v.desplazamiento_horizontal * 10;
}

}  // namespace escena
