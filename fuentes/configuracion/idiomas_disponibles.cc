/*
 * Builds the language menu by scanning the lenguaje subfolder of each data folder in order and
 * loading every new code's table in full, keeping those whose file loaded. Both overloads share
 * this path.
 */
#include "configuracion/idiomas_disponibles.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "configuracion/data_paths.h"
#include "configuracion/idioma.h"

namespace configuracion {

std::vector<idioma_disponible> idiomas_disponibles(const std::vector<std::filesystem::path>& carpetas) {
  std::vector<idioma_disponible> found;
  std::set<std::string> seen;
  for (const std::filesystem::path& carpeta : carpetas) {
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(carpeta / "lenguaje", error)) {
      const std::filesystem::path& path = file.path();
      // The code is marked as seen before its file is tried, so the first folder holding es.lng
      // decides for "es" even if that file fails to load.
      if (path.extension() != ".lng" || !seen.insert(path.stem().string()).second) continue;
      const idioma tabla(path.stem().string(),
                         [&carpeta](std::string_view relative) { return data_in_folder(carpeta, relative); });
      if (tabla.loaded()) found.push_back({tabla.language_code(), tabla.language_name()});
    }
  }
  std::sort(found.begin(), found.end(),
            [](const idioma_disponible& a, const idioma_disponible& b) { return a.nombre < b.nombre; });
  return found;
}

std::vector<idioma_disponible> idiomas_disponibles() { return idiomas_disponibles(carpetas_de_datos()); }

}  // namespace configuracion
