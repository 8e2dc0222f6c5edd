// The LaTeX documents round the TikZ picture.
#include "escena/tex_files.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "escena/exportar_escena.h"
#include "escena/tikz_target.h"
#include "escena/tree_graphicals.h"

namespace escena {
namespace {

// What the picture needs, for the preamble of a document or the comment of a snippet. fix-cm lets
// the typewriter face take any size; without it TeX takes the nearest size and says so.
constexpr std::string_view packages =
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage{graphicx}\n"
    "\\usepackage{tikz}\n";

// The frame text area of beamer's wide slides (160 mm by 90 mm: trees grow wider than tall), in
// points, and the most a small tree is enlarged to fill it.
constexpr double slide_width = 397.0;
constexpr double slide_height = 230.0;
constexpr double slide_most_enlargement = 2.0;

std::string points(double v) { return std::to_string(static_cast<long long>(std::ceil(v))) + "pt"; }

// A document's opening, its first line saying what it holds, up to \begin{document}: pages of
// `width` by `height` points that the pictures fill.
std::string article(std::string_view what, double width, double height) {
  std::string out = "% The SLD tree drawn by Arbolex" + std::string(what) + ". Compile with: pdflatex FILE.tex\n";
  out += "\\RequirePackage{fix-cm}\n\\documentclass{article}\n";
  out += packages;
  out +=
      "\\usepackage[paperwidth=" + points(width) + ",paperheight=" + points(height) + ",margin=0pt]{geometry}\n";
  out += "\\pagestyle{empty}\n\\begin{document}\n";
  return out;
}

// The pages of a drawing too big for one: equal tiles across and down, none wider or taller than a
// PDF page may be at natural size, and none meeting more than tex_most_graphicals; rows top to
// bottom. A tile is cut no smaller than a few node rows, however crowded.
std::vector<rect> tex_tiles(const escena& scene, const rect& area) {
  int across = std::max(1, static_cast<int>(std::ceil(area.w * points_per_pixel / pdf_largest_side)));
  int down = std::max(1, static_cast<int>(std::ceil(area.h * points_per_pixel / pdf_largest_side)));
  constexpr double least_side = 200.0;
  for (;;) {
    std::vector<rect> tiles;
    const double w = area.w / across, h = area.h / down;
    for (int r = 0; r < down; ++r)
      for (int c = 0; c < across; ++c) tiles.push_back({area.x + c * w, area.y + r * h, w, h});
    const bool fit = std::all_of(tiles.begin(), tiles.end(), [&](const rect& tile) {
      std::int32_t met = 0;
      scene.visit(tile, [&](const graphical&) { ++met; });
      return met <= tex_most_graphicals;
    });
    if (fit || (w < least_side && h < least_side)) return tiles;
    if (w >= h) across *= 2;
    else down *= 2;
  }
}

// A document of one page for each tile, at natural size.
std::string paged_document(const escena& scene, const std::vector<rect>& tiles) {
  const double scale = points_per_pixel;
  std::string out = article(", on " + std::to_string(tiles.size()) + " pages, rows top to bottom",
                            tiles[0].w * scale, tiles[0].h * scale);
  for (const rect& tile : tiles) {
    out += "\\noindent ";
    tikz_target target(out, tile, scale, true, true);
    render(scene, target, tile);
    target.finish();
    out += "\\newpage\n";
  }
  out += "\\end{document}\n";
  return out;
}

// The slide each group's node appears on, indexed by node number, and how many slides there are.
struct slide_plan {
  std::vector<int> slide_of;
  int slides = 0;
};

slide_plan plan_slides(const escena& scene, const recorrido<informacion_arbol>& nodes, bool per_success) {
  slide_plan plan;
  bool after_success = false;
  for (const escena::group& group : scene.groups()) {
    if (group.owner < 0) continue;
    if (!per_success || plan.slides <= 1 || after_success) ++plan.slides;
    const informacion_arbol* item = nodes.elemento(group.owner);
    after_success = item && item->tipo_nodo == resolucion::tipo_nodo::exito;
    const auto at = static_cast<std::size_t>(group.owner);
    if (plan.slide_of.size() <= at) plan.slide_of.resize(at + 1, 0);
    plan.slide_of[at] = plan.slides;
  }
  return plan;
}

// The graphical of `owner`'s group tagged `kind`, or none.
const graphical* tagged(const escena& scene, const escena::group& group, std::uint8_t kind) {
  for (std::int32_t id = group.first; id < group.end; ++id)
    if (scene.at(id).tag_kind == kind && scene.at(id).tag == group.owner) return &scene.at(id);
  return nullptr;
}

// On each slide, a frame round the node shown last and its clause in the listing in `newest`.
void mark_newest(const escena& scene, const recorrido<informacion_arbol>& nodes, const slide_plan& plan,
                 rgb newest, tikz_target& target) {
  const auto& groups = scene.groups();  // first: it makes the nodes still waiting, and the scene anew
  std::unordered_map<std::int32_t, const graphical*> listing;
  for (std::int32_t id = 0; id < scene.size(); ++id)
    if (scene.at(id).tag_kind == tree_graphicals::listing_text) listing[scene.at(id).tag] = &scene.at(id);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const escena::group& group = groups[i];
    if (group.owner < 0) continue;
    const int slide = plan.slide_of[static_cast<std::size_t>(group.owner)];
    // Slides only grow along the groups: the next node's tells whether this one is a slide's last.
    std::size_t next = i + 1;
    while (next < groups.size() && groups[next].owner < 0) ++next;
    const bool last_on_slide =
        next == groups.size() || plan.slide_of[static_cast<std::size_t>(groups[next].owner)] != slide;
    const graphical* text = tagged(scene, group, tree_graphicals::node_text);
    if (!last_on_slide || !text) continue;
    target.begin_overlay(std::to_string(slide));
    graphical box;
    box.kind = graphical_kind::box;
    box.x = text->x;
    box.y = text->y;
    box.w = text->w;
    box.h = text->h + 5;
    box.pen = 2;
    box.colour = newest;
    render_one(scene, target, box);
    const informacion_arbol* item = nodes.elemento(group.owner);
    if (auto clause = item ? listing.find(item->clausula) : listing.end(); clause != listing.end()) {
      graphical lit = *clause->second;
      lit.colour = newest;
      render_one(scene, target, lit);
    }
    target.end_overlay();
  }
}

}  // namespace

std::string tikz_file(const escena& scene, const rect& area, bool snippet) {
  if (!snippet && scene.size() > tex_most_graphicals) {
    const std::vector<rect> tiles = tex_tiles(scene, area);
    if (tiles.size() > 1) return paged_document(scene, tiles);
  }
  const double scale = std::min({points_per_pixel, pdf_largest_side / area.w, pdf_largest_side / area.h});
  std::string out;
  if (snippet) {
    out += "% The SLD tree drawn by Arbolex, for \\input in a LaTeX document whose preamble has\n% ";
    for (char c : packages) out += c == '\n' ? std::string("\n% ") : std::string(1, c);
    out += "(no TikZ library), and \\RequirePackage{fix-cm} before \\documentclass for exact type sizes.\n";
  } else {
    out += article("", area.w * scale, area.h * scale);
    out += "\\noindent ";
  }
  tikz_target target(out, area, scale);
  render_by_node(scene, target);
  target.finish();
  if (!snippet) out += "\\end{document}\n";
  return out;
}

std::string beamer_file(const escena& scene, const rect& area, const recorrido<informacion_arbol>& nodes,
                        bool per_success, rgb newest) {
  const double scale =
      std::min({slide_width / area.w, slide_height / area.h, slide_most_enlargement * points_per_pixel});
  std::string out = "% The SLD tree drawn by Arbolex, growing slide by slide. Compile with: pdflatex FILE.tex\n";
  out += "\\RequirePackage{fix-cm}\n\\documentclass[aspectratio=169]{beamer}\n";
  out += packages;
  out += "\\setbeamertemplate{navigation symbols}{}\n";
  out += tikz_macros();
  out += "\\begin{document}\n\\begin{frame}[plain]\n\\centering\n";
  tikz_target target(out, area, scale, false);
  const slide_plan plan = plan_slides(scene, nodes, per_success);
  target.set_slides(plan.slide_of);
  render_by_node(scene, target, false);
  mark_newest(scene, nodes, plan, newest, target);
  target.finish();
  out += "\\end{frame}\n\\end{document}\n";
  return out;
}

}  // namespace escena
