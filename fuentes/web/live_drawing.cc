// The drawing kept for the page, its layout and its pieces' markup, drawn by the routine of the SVG file.
#include "web/live_drawing.h"

#include "escena/fichero_svg.h"
#include "escena/render.h"
#include "escena/svg_target.h"

namespace web {
namespace {

// Each box adds four consecutive floats, so the box of piece k starts at index 4 * k: piece 2
// fills entries 8 to 11.
void append_box(std::vector<float>& to, const escena::rect& r) {
  for (double v : {r.x, r.y, r.w, r.h}) to.push_back(static_cast<float>(v));
}

}  // namespace

// The drawing is built from the members of `ajustes_`, not from `s`, so `ajustes_` has to stay
// declared before `whole_`.
live_drawing::live_drawing(resolucion::display_tree arbol, const ajustes& s)
    : ajustes_(s),
      whole_(std::move(arbol), ajustes_.general, ajustes_.visualizacion, ajustes_.construccion, ajustes_.colores) {
}

// Walks the scene's ids once in drawing order: ids inside a group become one piece's entry in the
// parallel vectors, the others are rendered as loose markup.
drawing_layout live_drawing::layout() const {
  drawing_layout out;
  {
    escena::svg_target opening(out.cabecera, escena::area_fichero(scene()), &nodos());
    opening.finish();
    // finish() wrote the end after the opening: the two are told apart for the page.
    const std::string end = "</svg>\n";
    out.cierre = end;
    // The cut is by length alone, so `end` must match what finish() writes last.
    out.cabecera.resize(out.cabecera.size() - end.size());
  }
  const auto& groups = scene().groups();
  const std::size_t count = groups.size();
  out.cajas.reserve(4 * count);
  out.marcas.reserve(4 * count);
  out.colores.reserve(count);
  out.nodos.reserve(count);
  out.padres.reserve(count);
  // The piece of each node, to find a parent's.
  std::vector<std::int32_t> piece_of(static_cast<std::size_t>(nodos().longitud()) + 1, -1);
  std::string loose;
  escena::svg_target target(loose, escena::area_fichero(scene()), &nodos());
  // Creating the target has already written a document opening into `loose`; without this clear it
  // would end up in the first loose run.
  loose.clear();
  const auto flush = [&](std::int32_t before) {
    if (loose.empty()) return;
    out.sueltos.emplace_back(before, std::move(loose));
    loose.clear();
  };
  std::size_t next = 0;
  for (std::int32_t id = 0; id < scene().size();) {
    // `next` moves only when `id` reaches that group's first id, so the groups must be in
    // ascending order and not overlap.
    if (next < count && groups[next].first == id) {
      const escena::escena::group& group = groups[next];
      flush(static_cast<std::int32_t>(next));
      escena::rect box = scene().bounds_of(scene().at(id));
      const escena::graphical* mark = nullptr;
      for (; id < group.end; ++id) {
        const escena::graphical& g = scene().at(id);
        box = box.united(scene().bounds_of(g));
        // The first text of the group is the node's mark; a group with no text falls back to its
        // whole box and `negro`.
        if (!mark && g.kind == escena::graphical_kind::text) mark = &g;
      }
      append_box(out.cajas, box);
      append_box(out.marcas, mark ? escena::rect{mark->x, mark->y, mark->w, mark->h} : box);
      out.colores.push_back(mark ? mark->colour : escena::negro);
      out.nodos.push_back(group.owner);
      const escena::informacion_arbol* item = nodos().elemento(group.owner);
      const int parent = item && item->referencia_padre ? item->referencia_padre->numero_nodo : 0;
      // A parent is found only if its piece came earlier in the walk; otherwise the entry is -1.
      // If node 5 was piece 3, its children get 3.
      out.padres.push_back(parent > 0 && parent < static_cast<int>(piece_of.size()) ? piece_of[parent] : -1);
      if (group.owner > 0 && group.owner < static_cast<std::int32_t>(piece_of.size()))
        piece_of[static_cast<std::size_t>(group.owner)] = static_cast<std::int32_t>(next);
      ++next;
      continue;
    }
    escena::render_one(scene(), target, scene().at(id++));
  }
  // The frame is drawn after the walk, so it falls in the last run, keyed by the number of pieces.
  if (const escena::graphical* frame = scene().frame()) escena::render_one(scene(), target, *frame);
  flush(static_cast<std::int32_t>(count));
  return out;
}

std::vector<std::string> live_drawing::pieces(const std::vector<std::int32_t>& which) const {
  std::vector<std::string> out;
  out.reserve(which.size());
  const auto& groups = scene().groups();
  std::string piece;
  escena::svg_target target(piece, escena::area_fichero(scene()), &nodos());
  for (const std::int32_t k : which) {
    // The first pass also drops the opening written when the target was created.
    piece.clear();
    if (k >= 0 && static_cast<std::size_t>(k) < groups.size()) {
      const escena::escena::group& group = groups[static_cast<std::size_t>(k)];
      target.begin_node(group.owner);
      for (std::int32_t id = group.first; id < group.end; ++id)
        escena::render_one(scene(), target, scene().at(id));
      target.end_node();
    }
    // An index out of range yields an empty string, keeping the results aligned with `which`.
    out.push_back(piece);
  }
  return out;
}

std::string live_drawing::svg() const { return escena::fichero_svg(scene(), &nodos()); }

}  // namespace web
