/*
 * Gives a typed goal a file of its own. Both the file name and the written clause start from the
 * same stripped text, so spellings that differ in the outer blanks, ":-" or full stop share one
 * file with the same content.
 */
#include "configuracion/objetivo_escrito.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "configuracion/data_paths.h"
#include "configuracion/fichero_atomico.h"

namespace configuracion {
namespace {

// The goal without the blanks round it, a leading ":-" or a final full stop.
std::string_view bare(std::string_view objetivo) {
  const auto trim = [](std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\n')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n')) t.remove_suffix(1);
    return t;
  };
  objetivo = trim(objetivo);
  // Blanks are trimmed again after each removal, so " :- p(X) . " ends as "p(X)".
  if (objetivo.starts_with(":-")) objetivo = trim(objetivo.substr(2));
  if (objetivo.ends_with('.')) objetivo = trim(objetivo.substr(0, objetivo.size() - 1));
  return objetivo;
}

}  // namespace

std::filesystem::path fichero_objetivo_escrito(std::string_view objetivo) {
  // FNV-1a: a short, stable name for the same goal.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bare(objetivo)) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  char nombre[32];
  // Folds the upper half of the hash into the lower, giving eight hexadecimal digits.
  std::snprintf(nombre, sizeof nombre, "escrito_%08x.pl", static_cast<unsigned>(hash ^ (hash >> 32)));
  std::filesystem::path carpeta = user_config_dir();
  if (carpeta.empty()) carpeta = std::filesystem::temp_directory_path() / "arbolex";
  return carpeta / "objetivos" / nombre;
}

std::optional<std::error_code> guardar_objetivo_escrito(std::string_view objetivo,
                                                        const std::filesystem::path& fichero) {
  std::error_code error;
  std::filesystem::create_directories(fichero.parent_path(), error);
  // The error is tested rather than the result, which is also false when the folder already
  // exists.
  if (error) return error;
  return write_atomically(fichero, ":- " + std::string(bare(objetivo)) + ".\n");
}

}  // namespace configuracion
