// The tiled page mapping.
#include "interfaz/tiling.h"

#include <algorithm>
#include <cmath>

namespace interfaz {

std::vector<tile_page> tile_pages(const escena::rect& drawing, int across, int down, const print_geometry& g) {
  std::vector<tile_page> pages;
  if (across < 1 || down < 1) return pages;
  const double tw = drawing.w / across, th = drawing.h / down;
  // The tile and the usable area, in inches.
  const double tiw = tw / g.screen_dpi_x, tih = th / g.screen_dpi_y;
  const double mx = g.printer_dpi_x, my = g.printer_dpi_y;
  const double uw = (g.page_width - 2 * mx) / g.printer_dpi_x;
  const double uh = (g.page_height - 2 * my) / g.printer_dpi_y;
  if (uw <= 0 || uh <= 0) return pages;  // nothing fits between the margins
  for (int r = 0; r < down; ++r) {
    for (int c = 0; c < across; ++c) {
      tile_page page;
      page.tile = {drawing.x + c * tw, drawing.y + r * th, tw, th};
      // One screen inch maps onto the extent below; equal units on both axes take the smaller scale.
      double extent_x = 0.0, extent_y = 0.0;
      if (tiw < uw && tih < uh) {
        page.natural = true;
        page.target_x = mx + (uw - tiw) / 2 * g.printer_dpi_x;
        extent_x = g.printer_dpi_x;
        extent_y = g.printer_dpi_y;
      } else {
        const double k = std::min(uw / tiw, uh / tih);
        page.target_x = mx;
        extent_x = std::round(k * g.printer_dpi_x);
        extent_y = std::round(k * g.printer_dpi_y);
      }
      page.target_y = my;
      page.scale = std::min(extent_x / g.screen_dpi_x, extent_y / g.screen_dpi_y);
      pages.push_back(page);
    }
  }
  return pages;
}

}  // namespace interfaz
