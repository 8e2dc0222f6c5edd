// The text-aware placement of a tree: nodes and the labels of their arcs laid out as the boxes of their
// texts (design_boxes), on rows as tall as each level's tallest text with room between them for the
// labels and the arcs. Canvas pixels, before the tree's displacement. Shared by the canvas items and
// the batch command, so that the boxes the batch command reports are those drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "configuracion/informacion_visualizacion.h"
#include "escena/arc_label.h"
#include "escena/render.h"

namespace escena {

// Room between a label and the node below it, for the arrowhead of the arc's last stretch.
inline constexpr double label_to_node = arrow_length + 4.0;
// How far a subsidiary tree's frame stands beyond the boxes it holds.
inline constexpr double frame_margin_pixels = 6.0;
// A collapsed subtree's box: its padding round the text, and the room between the node's text and it.
inline constexpr double collapsed_box_pad = 3.0;
inline constexpr double collapsed_box_gap = 12.0;
// Room between the listing and the leftmost box or frame of the tree.
inline constexpr double listing_clearance = 50.0;

struct text_measure {
  double ancho = 0.0;  // the node's text
  double alto = 0.0;
  double etiqueta = 0.0;  // the width of the label on the arc entering the node
  double bajada = 0.0;    // how far below its row's top the text stands (goals not aligned)
};

struct text_row {
  double top = 0.0;     // of the level's node texts
  double bottom = 0.0;  // of its tallest one
};

struct text_placement {
  std::vector<double> x;       // every node's centre, relative to the root's
  std::vector<int> level;      // every node's depth, the root's 0
  std::vector<text_row> rows;  // by level
  double label_height = 0.0;
  double leftmost = 0.0;  // the left edge of the leftmost box or frame, relative to the root (at most 0)

  // The top of a node's row (its text may stand lower, by its bajada).
  double top(std::size_t node) const { return rows[static_cast<std::size_t>(level[node])].top; }
  // The top of the labels on the arcs entering the nodes of `level`.
  double label_top(int nivel) const {
    return rows[static_cast<std::size_t>(nivel)].top - label_to_node - label_height;
  }
};

// A node's measure: its shown text, the label of the arc entering it (made in `label`, a buffer reused
// from node to node), and, for a goal standing half a line low, that drop.
text_measure measure_node(std::string_view text, const arc_label_fields& arc, bool lowered,
                          const configuracion::informacion_visualizacion& v, std::string& label);

// `parent` in pre-order as for design; `framed` the roots of the subsidiary trees, increasing.
text_placement place_texts(std::span<const int> parent, std::span<const text_measure> measures,
                           std::span<const std::size_t> framed, const configuracion::informacion_visualizacion& v);

// A node's measure in whole numbers, none lowered: what a tree of a million nodes keeps of each while
// it is laid out and its boxes are read (face_size gives the pixels back exactly).
struct cell_measure {
  std::uint32_t text_cells = 0;   // of the widest line of the node's text
  std::uint32_t label_cells = 0;  // of the label on the arc entering it (the root's: none)
  std::uint32_t lines = 1;        // of the node's text
};

text_placement place_texts(std::span<const int> parent, std::span<const cell_measure> measures,
                           std::span<const std::size_t> framed, const configuracion::informacion_visualizacion& v);

// Where the tree's root stands across: right of the widest listing line and clear of it by the tree's
// leftmost reach, `leftmost` relative to the root, plus the user's horizontal offset.
double tree_displacement(double leftmost, double program_width, const configuracion::informacion_visualizacion& v);

}  // namespace escena
