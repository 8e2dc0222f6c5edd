#include "configuracion/data_paths.h"

#include <cstdlib>
#include <system_error>

namespace interfaz {

namespace {

// The folder of the running executable, or empty when the system does not say.
std::filesystem::path program_dir() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
}

// An environment variable naming an absolute path, else empty.
std::filesystem::path absolute_from_environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path carpeta_usuario() {
#ifdef _WIN32
  const std::filesystem::path base = absolute_from_environment("APPDATA");
#else
  std::filesystem::path base = absolute_from_environment("XDG_CONFIG_HOME");
  if (base.empty()) {
    const std::filesystem::path home = absolute_from_environment("HOME");
    if (!home.empty()) base = home / ".config";
  }
#endif
  return base.empty() ? base : base / "arbolex";
}

std::vector<std::filesystem::path> carpetas_de_datos() {
  std::vector<std::filesystem::path> folders{"."};
  if (std::filesystem::path user = carpeta_usuario(); !user.empty()) folders.push_back(user);
  if (std::filesystem::path dir = program_dir(); !dir.empty()) {
    folders.push_back(dir / ".." / ARBOLEX_DATA_DIR);
    folders.push_back(dir);
  }
  return folders;
}

std::filesystem::path buscar_dato(std::string_view relative) {
  const std::filesystem::path path(relative);
  std::error_code error;
  if (std::filesystem::exists(path, error)) return path;
  for (const std::filesystem::path& folder : carpetas_de_datos()) {
    if (folder == ".") continue;
    const std::filesystem::path candidate = folder / path;
    if (std::filesystem::exists(candidate, error)) return candidate.lexically_normal();
  }
  return path;
}

std::filesystem::path fichero_inicio_escribible() {
  const std::filesystem::path here("arbolex.ini");
  std::error_code error;
  if (std::filesystem::exists(here, error)) return here;
  const std::filesystem::path user = carpeta_usuario();
  return user.empty() ? here : user / here;
}

}  // namespace interfaz
