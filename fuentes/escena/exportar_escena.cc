// The drawing as an EPS, PDF, SVG or PNG file, rendered into memory first so that a failing cairo
// surface and a failing disk are told apart and reported in their own words.
#include "escena/exportar_escena.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "configuracion/fichero_atomico.h"
#include "escena/cairo_target.h"
#include "escena/fichero_svg.h"
#include "escena/render.h"
#include "escena/tex_files.h"

namespace escena {
namespace {

// PNG: the pixels per canvas pixel asked for, and the fewest a big drawing may get.
constexpr double png_scale = 2.0;
constexpr double png_least_scale = 1.0;

struct surface_deleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct context_deleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using surface_ptr = std::unique_ptr<cairo_surface_t, surface_deleter>;
using context_ptr = std::unique_ptr<cairo_t, context_deleter>;

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// What is drawn: everything shown, or a dot's worth at the origin when nothing is.
rect drawn_area(const escena& scene) { return scene.bounds().value_or(rect{0.0, 0.0, 1.0, 1.0}); }

export_error error_of_kind(export_error::kind tipo, std::string why) {
  export_error error;
  error.tipo = tipo;
  error.why = std::move(why);
  return error;
}

std::optional<export_error> error_of(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return std::nullopt;
  return error_of_kind(export_error::kind::drawing, cairo_status_to_string(status));
}

// Draws the scene on the surface, whose user space the caller's `place` maps onto canvas pixels; the
// error when cairo failed.
template <typename Place>
std::optional<export_error> draw(cairo_surface_t* surface, const escena& scene, Place place) {
  context_ptr cr(cairo_create(surface));
  place(cr.get());
  cairo_target target(cr.get());
  render(scene, target);
  if (auto error = error_of(cairo_status(cr.get()))) return error;
  cairo_surface_flush(surface);
  return error_of(cairo_surface_status(surface));
}

// Draws the scene on a vector surface and finishes it, which writes out the whole file.
template <typename Place>
std::optional<export_error> draw_and_finish(cairo_surface_t* surface, const escena& scene, Place place) {
  if (auto error = draw(surface, scene, place)) return error;
  cairo_surface_finish(surface);
  return error_of(cairo_surface_status(surface));
}

// cairo ends its page with its own showpage; the file must end with ours alone, or a printer would
// feed a blank second page.
void end_with_showpage(std::string& eps) {
  constexpr std::string_view page_end = "\nshowpage\n%%Trailer";
  if (std::size_t at = eps.rfind(page_end); at != std::string::npos)
    eps.erase(at + 1, std::string_view("showpage\n").size());
  if (!eps.empty() && eps.back() != '\n') eps += '\n';
  eps += "showpage\n";
}

// Upright at natural size, the page the drawing's box: for a document to include.
std::variant<std::string, export_error> tight_eps_file(const escena& scene) {
  std::string out;
  const rect area = drawn_area(scene);
  surface_ptr surface(
      cairo_ps_surface_create_for_stream(append, &out, area.w * points_per_pixel, area.h * points_per_pixel));
  cairo_ps_surface_set_eps(surface.get(), true);
  auto place = [&](cairo_t* cr) {
    cairo_scale(cr, points_per_pixel, points_per_pixel);
    cairo_translate(cr, -area.x, -area.y);
  };
  if (auto error = draw_and_finish(surface.get(), scene, place)) return *error;
  end_with_showpage(out);
  return out;
}

std::variant<std::string, export_error> eps_file(const escena& scene) {
  std::string out;
  surface_ptr surface(cairo_ps_surface_create_for_stream(append, &out, eps_page_width, eps_page_height));
  cairo_ps_surface_set_eps(surface.get(), true);
  cairo_ps_surface_dsc_comment(surface.get(), "%%Orientation: Landscape");
  rect area = drawn_area(scene);
  double w = area.w * points_per_pixel, h = area.h * points_per_pixel;
  // Landscape: the drawing's width runs up the page's height.
  double k = std::min({1.0, (eps_page_height - 2 * eps_margin) / w, (eps_page_width - 2 * eps_margin) / h});
  auto place = [&](cairo_t* cr) {
    cairo_translate(cr, eps_margin, eps_margin + k * w);
    cairo_rotate(cr, -std::numbers::pi / 2);  // a quarter turn anticlockwise: the top faces left
    cairo_scale(cr, k * points_per_pixel, k * points_per_pixel);
    cairo_translate(cr, -area.x, -area.y);
  };
  if (auto error = draw_and_finish(surface.get(), scene, place)) return *error;
  end_with_showpage(out);
  return out;
}

// The pages of a PDF, in canvas pixels, and the points a canvas pixel takes on them.
struct pdf_pages {
  std::vector<rect> tiles;
  double scale = points_per_pixel;
};

// The area cut into as few equal tiles, across and down, as keep every side within what readers
// accept at natural size; a drawing that would need more than pdf_most_pages is reduced to about
// that many.
pdf_pages pdf_tiles(const rect& area) {
  pdf_pages pages;
  const double across_at_natural_size = area.w * points_per_pixel / pdf_largest_side;
  const double down_at_natural_size = area.h * points_per_pixel / pdf_largest_side;
  if (std::ceil(across_at_natural_size) * std::ceil(down_at_natural_size) > pdf_most_pages)
    pages.scale *= std::sqrt(pdf_most_pages / (across_at_natural_size * down_at_natural_size));
  const double most = pdf_largest_side / pages.scale;
  const int across = std::max(1, static_cast<int>(std::ceil(area.w / most)));
  const int down = std::max(1, static_cast<int>(std::ceil(area.h / most)));
  const double w = area.w / across, h = area.h / down;
  for (int r = 0; r < down; ++r)
    for (int c = 0; c < across; ++c) pages.tiles.push_back({area.x + c * w, area.y + r * h, w, h});
  return pages;
}

std::variant<std::string, export_error> pdf_file(const escena& scene, bool tight) {
  const pdf_pages pages = pdf_tiles(tight ? drawn_area(scene) : area_fichero(scene));
  const std::vector<rect>& tiles = pages.tiles;
  std::string out;
  surface_ptr surface(
      cairo_pdf_surface_create_for_stream(append, &out, tiles[0].w * pages.scale, tiles[0].h * pages.scale));
  context_ptr cr(cairo_create(surface.get()));
  cairo_scale(cr.get(), pages.scale, pages.scale);
  for (const rect& tile : tiles) {
    // Each page shows its own tile only, drawn with what meets it.
    cairo_save(cr.get());
    cairo_rectangle(cr.get(), 0, 0, tile.w, tile.h);
    cairo_clip(cr.get());
    cairo_translate(cr.get(), -tile.x, -tile.y);
    cairo_target target(cr.get(), tile);
    render(scene, target, tile);
    cairo_restore(cr.get());
    cairo_show_page(cr.get());
    if (auto error = error_of(cairo_status(cr.get()))) return *error;
  }
  cr.reset();
  cairo_surface_finish(surface.get());
  if (auto error = error_of(cairo_surface_status(surface.get()))) return *error;
  return out;
}

std::variant<std::string, export_error> png_file(const escena& scene) {
  rect area = area_fichero(scene);
  double k = std::min({png_scale, png_largest_side / area.w, png_largest_side / area.h,
                       std::sqrt(png_most_pixels / (area.w * area.h))});
  // Fewer pixels than canvas pixels would blur the texts beyond reading.
  if (k < png_least_scale) {
    export_error error =
        error_of_kind(export_error::kind::too_large, "the image would exceed the largest PNG size");
    error.width = std::llround(std::ceil(area.w));
    error.height = std::llround(std::ceil(area.h));
    return error;
  }
  // Rounding up may pass the largest side by one pixel, which cairo refuses.
  auto pixels = [](double side) { return static_cast<int>(std::clamp(std::ceil(side), 1.0, png_largest_side)); };
  const int width = pixels(area.w * k), height = pixels(area.h * k);
  surface_ptr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  auto place = [&](cairo_t* cr) {
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);  // the canvas is white
    cairo_paint(cr);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -area.x, -area.y);
  };
  if (auto error = draw(surface.get(), scene, place)) return *error;
  std::string out;
  if (auto error = error_of(cairo_surface_write_to_png_stream(surface.get(), append, &out))) return *error;
  return out;
}

}  // namespace

std::variant<std::string, export_error> drawing_file(const escena& scene, export_format format,
                                                     const export_options& options) {
  scene.make_all();  // a file holds every node, drawn in order
  switch (format) {
    case export_format::eps: return options.tight ? tight_eps_file(scene) : eps_file(scene);
    case export_format::pdf: return pdf_file(scene, options.tight);
    case export_format::svg: return fichero_svg(scene, options.nodes);
    case export_format::png: return png_file(scene);
    case export_format::tikz: return tikz_file(scene, area_fichero(scene), options.snippet);
    case export_format::beamer: {
      if (scene.size() > tex_most_graphicals) {
        export_error error = error_of_kind(export_error::kind::too_many_slides, "the tree is too big for slides");
        error.width = static_cast<long long>(scene.groups().size());
        return error;
      }
      const recorrido<informacion_arbol> none;
      return beamer_file(scene, area_fichero(scene), options.nodes ? *options.nodes : none, options.per_success,
                         options.newest);
    }
  }
  return error_of_kind(export_error::kind::drawing, "unknown format");
}

std::optional<export_error> write_file(const std::filesystem::path& path, std::string_view contents) {
  const auto error = configuracion::write_atomically(path, contents);
  if (!error) return std::nullopt;
  export_error failed = error_of_kind(export_error::kind::file, error->message());
  failed.code = *error;
  return failed;
}

std::optional<export_error> write_drawing(const escena& scene, const std::filesystem::path& path,
                                          export_format format, const export_options& options) {
  auto contents = drawing_file(scene, format, options);
  if (auto* error = std::get_if<export_error>(&contents)) return *error;
  return write_file(path, std::get<std::string>(contents));
}

}  // namespace escena
