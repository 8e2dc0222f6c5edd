// The drawing as an EPS, PDF, SVG or PNG file, rendered into memory first so that a failing cairo
// surface and a failing disk are told apart and reported in their own words.
#include "escena/exportar_escena.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>

#include "escena/cairo_target.h"
#include "escena/render.h"

namespace dibujo {
namespace {

// White space round the drawing in PDF, SVG and PNG, in canvas pixels.
constexpr double file_margin = 10.0;
// The largest page side PDF readers accept, in points.
constexpr double pdf_largest_side = 14400.0;
// PNG: the pixels per canvas pixel asked for, cairo's largest image side, and the most pixels an
// image may hold (256 MB), beyond which the resolution is lowered rather than the export failing.
constexpr double png_scale = 2.0;
constexpr double png_largest_side = 32767.0;
constexpr double png_most_pixels = 64.0 * 1024 * 1024;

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

rect with_margin(const rect& r) {
  return {r.x - file_margin, r.y - file_margin, r.w + 2 * file_margin, r.h + 2 * file_margin};
}

std::optional<export_error> error_of(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return std::nullopt;
  return export_error{cairo_status_to_string(status)};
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

std::variant<std::string, export_error> pdf_file(const escena& scene) {
  rect area = with_margin(drawn_area(scene));
  double w = area.w * points_per_pixel, h = area.h * points_per_pixel;
  double k = std::min({1.0, pdf_largest_side / w, pdf_largest_side / h});
  std::string out;
  surface_ptr surface(cairo_pdf_surface_create_for_stream(append, &out, k * w, k * h));
  auto place = [&](cairo_t* cr) {
    cairo_scale(cr, k * points_per_pixel, k * points_per_pixel);
    cairo_translate(cr, -area.x, -area.y);
  };
  if (auto error = draw_and_finish(surface.get(), scene, place)) return *error;
  return out;
}

std::variant<std::string, export_error> svg_file(const escena& scene) {
  rect area = with_margin(drawn_area(scene));
  std::string out;
  surface_ptr surface(cairo_svg_surface_create_for_stream(append, &out, area.w, area.h));
  cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
  auto place = [&](cairo_t* cr) { cairo_translate(cr, -area.x, -area.y); };
  if (auto error = draw_and_finish(surface.get(), scene, place)) return *error;
  return out;
}

std::variant<std::string, export_error> png_file(const escena& scene) {
  rect area = with_margin(drawn_area(scene));
  double k = std::min({png_scale, png_largest_side / area.w, png_largest_side / area.h,
                       std::sqrt(png_most_pixels / (area.w * area.h))});
  int width = std::max(1, static_cast<int>(std::ceil(area.w * k)));
  int height = std::max(1, static_cast<int>(std::ceil(area.h * k)));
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

std::optional<export_format> format_of(std::string_view file_name) {
  std::size_t dot = file_name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string extension(file_name.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "eps") return export_format::eps;
  if (extension == "pdf") return export_format::pdf;
  if (extension == "svg") return export_format::svg;
  if (extension == "png") return export_format::png;
  return std::nullopt;
}

std::variant<std::string, export_error> drawing_file(const escena& scene, export_format format) {
  switch (format) {
    case export_format::eps:
      return eps_file(scene);
    case export_format::pdf:
      return pdf_file(scene);
    case export_format::svg:
      return svg_file(scene);
    case export_format::png:
      return png_file(scene);
  }
  return export_error{"unknown format"};
}

std::optional<export_error> write_file(const std::filesystem::path& path, std::string_view contents) {
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  if (!file) return export_error{std::strerror(errno)};
  bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
  int write_errno = errno;
  bool closed = std::fclose(file) == 0;
  if (!written) return export_error{std::strerror(write_errno)};
  if (!closed) return export_error{std::strerror(errno)};
  return std::nullopt;
}

std::optional<export_error> write_drawing(const escena& scene, const std::filesystem::path& path,
                                          export_format format) {
  auto contents = drawing_file(scene, format);
  if (auto* error = std::get_if<export_error>(&contents)) return *error;
  return write_file(path, std::get<std::string>(contents));
}

}  // namespace dibujo
