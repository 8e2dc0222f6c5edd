// Tiled printing's page mapping: the drawing cut into pages across and down, each tile placed on
// its page at natural size between one-inch margins, or reduced to fit them. Pure arithmetic.
#pragma once

#include <vector>

#include "escena/indice_espacial.h"

namespace interfaz {

// Resolutions in dots per inch and the page's size in the printer's dots.
struct print_geometry {
  double screen_dpi_x = 96.0, screen_dpi_y = 96.0;
  double printer_dpi_x = 300.0, printer_dpi_y = 300.0;
  double page_width = 2480.0, page_height = 3508.0;
};

// One page: the tile of the drawing it shows (canvas pixels) and where that tile lands on the page
// (printer dots). A canvas point p lands at target_x + (p.x - tile.x) * scale, and likewise down.
struct tile_page {
  escena::rect tile;
  double target_x = 0.0, target_y = 0.0;
  double scale = 1.0;    // printer dots per canvas pixel, the same on both axes
  bool natural = false;  // printed at its natural size, centred between the side margins
};

// The pages of `drawing` cut into `across` x `down` tiles, rows top to bottom and, within a row,
// columns left to right. None when either count is below 1, or when the margins fill the page.
std::vector<tile_page> tile_pages(const escena::rect& drawing, int across, int down, const print_geometry& g);

}  // namespace interfaz
