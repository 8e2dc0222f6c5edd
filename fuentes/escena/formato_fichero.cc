// The drawing file's format from its name (exportar_escena.h), apart from the cairo code: the batch
// command's options check it, also in the web build, which has no cairo.
#include <algorithm>
#include <cctype>
#include <string>

#include "escena/exportar_escena.h"

namespace escena {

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
  if (extension == "tex") return export_format::tikz;
  return std::nullopt;
}

}  // namespace escena
