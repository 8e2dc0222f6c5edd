// Writing the drawing to a file: Encapsulated PostScript (the print file too), PDF, SVG, PNG or LaTeX
// (a TikZ picture, or beamer slides), all drawn by the one routine of render.h, on a cairo target or
// on one that writes SVG or TikZ text. No Qt: the batch command uses it headless.
//
// EPS is the whole drawing turned to landscape and reduced, never enlarged, to fit an A4 page less
// half-inch margins; its bounding box is the ink's, and its last line is "showpage", the only page
// end it holds, so that it prints one page. Asked to be tight (for a document to include), EPS
// stands upright at natural size and PDF has no margin: the box is the drawing's own. The others keep the drawing
// legible, with a white margin: PDF and SVG at the canvas's natural size (a canvas pixel is 1/96 inch); a PDF too
// big for one page (a side above 14400 points, what readers accept) is cut into pages across and down, rows top to
// bottom, as the tiled print does, and reduced when it would take more than pdf_most_pages. PNG has
// two pixels per canvas pixel, fewer for a big drawing but never below one: an image that would still
// be too big is refused. SVG puts each node's graphicals (its text, the arc entering it and the arc's
// label) in a group <g data-node="N" data-kind="KIND" data-parent="P"> whose <title> is the node's
// text, KIND being the name the JSON output gives it, P 0 for the root. The LaTeX files are tex_files.h's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "escena/escena.h"
#include "escena/informacion_arbol.h"
#include "escena/recorrido.h"

namespace escena {

enum class export_format { eps, pdf, svg, png, tikz, beamer };

// The format named by a file name's extension (".eps", ".pdf", ".svg", ".png", ".tex" for TikZ, in
// any case); none for another extension or none at all.
std::optional<export_format> format_of(std::string_view file_name);

// The choices that some formats offer.
struct export_options {
  bool tight = false;        // EPS upright with the drawing's box, PDF without a margin
  bool snippet = false;      // TikZ: a picture to \input, not a whole document
  bool per_success = false;  // beamer: a slide per success rather than per node
  rgb newest = 0x0000ff;     // beamer: the frame round the node shown last
  // The store the scene's nodes were drawn from: their kinds, parents and clauses for SVG and beamer.
  const recorrido<informacion_arbol>* nodes = nullptr;
};

struct export_error {
  enum class kind : std::uint8_t {
    file,             // the file could not be written: `code`
    drawing,          // cairo failed: `why`
    too_large,        // a PNG image bigger than png_largest_side or png_most_pixels at one pixel per pixel
    too_many_slides,  // beamer slides of more than pdflatex can draw on a slide: `width` nodes
  };
  kind tipo = kind::drawing;
  std::string why;  // the system's or cairo's own words
  std::error_code code;
  long long width = 0, height = 0;  // too_large: the image's size in pixels
};

// The contents of the file of the drawing in `format`.
std::variant<std::string, export_error> drawing_file(const escena& scene, export_format format,
                                                     const export_options& options = {});

// Creates or overwrites `path` with the drawing in `format`; the error when it could not.
std::optional<export_error> write_drawing(const escena& scene, const std::filesystem::path& path,
                                          export_format format, const export_options& options = {});

// Writes `contents` to `path`, created or replaced at once (the old file stays whole when writing
// fails); the error when it could not.
std::optional<export_error> write_file(const std::filesystem::path& path, std::string_view contents);

// The EPS page: A4 in points, and the margin kept free on every side.
inline constexpr double eps_page_width = 595.0;
inline constexpr double eps_page_height = 842.0;
inline constexpr double eps_margin = 36.0;

// Points per canvas pixel at natural size.
inline constexpr double points_per_pixel = 72.0 / 96.0;

// The largest page side PDF readers accept, in points.
inline constexpr double pdf_largest_side = 14400.0;

// The most pages a PDF is cut into: a bigger drawing is reduced to about that many, so that a tree of
// a hundred thousand leaves exports in seconds instead of as fifty thousand pages.
inline constexpr double pdf_most_pages = 1000.0;

// PNG: cairo's largest image side, and the most pixels an image may hold (256 MB).
inline constexpr double png_largest_side = 32767.0;
inline constexpr double png_most_pixels = 64.0 * 1024 * 1024;

}  // namespace escena
