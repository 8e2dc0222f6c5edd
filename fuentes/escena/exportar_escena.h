// Writing the drawing to a file: Encapsulated PostScript (the print file too), PDF, SVG or PNG, all
// drawn by the one routine of render.h on a cairo target. No Qt: the batch command uses it headless.
//
// EPS is the whole drawing turned to landscape and reduced, never enlarged, to fit an A4 page less
// half-inch margins; its bounding box is the ink's, and its last line is "showpage", the only page
// end it holds, so that it prints one page. PDF and SVG keep the canvas's natural size (a canvas
// pixel is 1/96 inch), PNG has two pixels per canvas pixel; all three have a white margin.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "escena/escena.h"

namespace dibujo {

enum class export_format { eps, pdf, svg, png };

// The format named by a file name's extension (".eps", ".pdf", ".svg", ".png", in any case); none
// for another extension or none at all.
std::optional<export_format> format_of(std::string_view file_name);

struct export_error {
  std::string why;  // the system's or cairo's own words
};

// The contents of the file of the drawing in `format`.
std::variant<std::string, export_error> drawing_file(const escena& scene, export_format format);

// Creates or overwrites `path` with the drawing in `format`; the error when it could not.
std::optional<export_error> write_drawing(const escena& scene, const std::filesystem::path& path,
                                          export_format format);

// Writes `contents` to `path`, created or overwritten; the error when it could not.
std::optional<export_error> write_file(const std::filesystem::path& path, std::string_view contents);

// The EPS page: A4 in points, and the margin kept free on every side.
inline constexpr double eps_page_width = 595.0;
inline constexpr double eps_page_height = 842.0;
inline constexpr double eps_margin = 36.0;

// Points per canvas pixel at natural size.
inline constexpr double points_per_pixel = 72.0 / 96.0;

}  // namespace dibujo
