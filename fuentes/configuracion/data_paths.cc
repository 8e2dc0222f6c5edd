#include "configuracion/data_paths.h"

#include <array>
#include <system_error>

namespace interfaz {

namespace {

// The folder of the running executable, or empty when the system does not say.
std::filesystem::path program_dir() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::filesystem::path buscar_dato(std::string_view relative) {
  const std::filesystem::path path(relative);
  std::error_code error;
  if (std::filesystem::exists(path, error)) return path;
  const std::filesystem::path dir = program_dir();
  if (dir.empty()) return path;
  for (const std::filesystem::path& candidate :
       std::array{dir / ".." / ARBOLEX_DATA_DIR / path, dir / path}) {
    if (std::filesystem::exists(candidate, error)) return candidate.lexically_normal();
  }
  return path;
}

}  // namespace interfaz
