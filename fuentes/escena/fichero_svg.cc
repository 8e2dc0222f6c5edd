// The SVG document of a scene, drawn by the one routine on the SVG target, node by node.
#include "escena/fichero_svg.h"

#include "escena/render.h"
#include "escena/svg_target.h"

namespace escena {
namespace {

// White space round the drawing in PDF, SVG and PNG, in canvas pixels.
constexpr double file_margin = 10.0;

}  // namespace

rect area_fichero(const escena& scene) {
  scene.make_all();  // a file holds every node: none is left waiting, nor its box indexed for nothing
  const rect r = scene.bounds().value_or(rect{0.0, 0.0, 1.0, 1.0});
  return {r.x - file_margin, r.y - file_margin, r.w + 2 * file_margin, r.h + 2 * file_margin};
}

std::string fichero_svg(const escena& scene, const recorrido<informacion_arbol>* nodes) {
  std::string out;
  svg_target target(out, area_fichero(scene), nodes);
  render_by_node(scene, target);
  target.finish();
  return out;
}

}  // namespace escena
