// The data folders in their order, and the lookup of a file through them.
#include "configuracion/data_paths.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace configuracion {
namespace {

// The folder of the running executable, or empty when the system does not say.
std::filesystem::path program_dir() {
#ifdef _WIN32
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) return std::filesystem::path(name.substr(0, length)).parent_path();
    name.resize(name.size() * 2);
  }
#else
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
#endif
}

// An environment variable that names an absolute folder; empty otherwise (a relative one is to be
// ignored, as the XDG rules say).
std::filesystem::path absolute_folder_from(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path folder(value);
  return folder.is_absolute() ? folder : std::filesystem::path();
}

// The folders after the working directory, in order; those the environment does not give are left out.
std::vector<std::filesystem::path> data_folders() {
  std::vector<std::filesystem::path> folders;
  if (std::filesystem::path config = user_config_dir(); !config.empty()) folders.push_back(config);
  if (std::filesystem::path dir = program_dir(); !dir.empty()) {
    folders.push_back(dir);
    folders.push_back((dir / ".." / ARBOLEX_DATA_DIR).lexically_normal());
  }
  return folders;
}

bool is_there(const std::filesystem::path& place) {
  std::error_code error;
  return std::filesystem::exists(place, error);
}

}  // namespace

std::filesystem::path user_config_dir() {
#ifdef _WIN32
  const std::filesystem::path base = absolute_folder_from("APPDATA");
  return base.empty() ? base : base / "arbolex";
#else
  if (std::filesystem::path config = absolute_folder_from("XDG_CONFIG_HOME"); !config.empty())
    return config / "arbolex";
  const std::filesystem::path home = absolute_folder_from("HOME");
  return home.empty() ? home : home / ".config" / "arbolex";
#endif
}

data_lookup buscar_dato(std::string_view relative) {
  data_lookup lookup{.file = std::filesystem::path(relative)};
  std::error_code error;
  lookup.searched.push_back(std::filesystem::absolute(lookup.file, error).lexically_normal());
  if (is_there(lookup.file)) {
    lookup.found = true;
    return lookup;
  }
  for (const std::filesystem::path& folder : data_folders()) {
    const std::filesystem::path place = (folder / relative).lexically_normal();
    // The working directory may be one of the later folders too: look there once.
    if (std::ranges::find(lookup.searched, place) != lookup.searched.end()) continue;
    lookup.searched.push_back(place);
    if (is_there(place)) {
      lookup.file = place;
      lookup.found = true;
      return lookup;
    }
  }
  return lookup;
}

std::vector<std::filesystem::path> carpetas_de_datos() {
  std::vector<std::filesystem::path> folders{"."};
  for (std::filesystem::path& folder : data_folders()) folders.push_back(std::move(folder));
  return folders;
}

std::filesystem::path fichero_inicio_escribible() {
  const std::filesystem::path user = user_config_dir();
  return user.empty() ? user : user / "arbolex.ini";  // startup_file_name
}

data_lookup data_in_folder(const std::filesystem::path& folder, std::string_view relative) {
  data_lookup lookup{.file = folder / relative};
  lookup.searched.push_back(lookup.file);
  lookup.found = is_there(lookup.file);
  return lookup;
}

std::string searched_places(const data_lookup& lookup) {
  std::string text;
  for (const std::filesystem::path& place : lookup.searched) {
    if (!text.empty()) text += '\n';
    text += "  " + place.string();
  }
  return text;
}

std::string fichero_biblioteca() {
  data_lookup lookup = buscar_dato("biblioteca/listas.pl");
  return lookup.found ? lookup.file.string() : std::string();
}

}  // namespace configuracion
