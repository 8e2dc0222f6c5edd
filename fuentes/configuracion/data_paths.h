// Where the program finds its data files (arbolex.ini, language files, examples, the guide), so that
// it runs from any folder: the working directory, then the user's configuration folder, then the
// folder of the executable (a build tree), then the data installed under the prefix.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace configuracion {

struct data_lookup {
  // The first place that holds the file; the name as given when none does.
  std::filesystem::path file;
  bool found = false;
  // Every place looked at, in order, for the message that tells a file is missing.
  std::vector<std::filesystem::path> searched{};
};

// The user's configuration folder: $XDG_CONFIG_HOME/arbolex, else ~/.config/arbolex (under Windows
// %APPDATA%\arbolex); empty when the environment names no such place.
std::filesystem::path user_config_dir();

// `relative` looked up in the data folders, in order. A file found in the working directory keeps its
// relative name, so that it reads as the user expects it; others get their absolute name.
data_lookup buscar_dato(std::string_view relative);

// The list library programs may call without defining it (biblioteca/listas.pl in the data folders);
// empty when no data folder holds it, and programs then have no library.
std::string fichero_biblioteca();

// Every data folder in lookup order, the working directory (".") first.
std::vector<std::filesystem::path> carpetas_de_datos();

// The start-up file the program writes its choices into: arbolex.ini in the user's configuration
// folder; empty when the environment names none. One in the working directory may belong to an
// exercise folder and is never written.
std::filesystem::path fichero_inicio_escribible();

// `relative` in `folder` only: a lookup with one place.
data_lookup data_in_folder(const std::filesystem::path& folder, std::string_view relative);

// The places of a lookup, one per line, indented, for a message.
std::string searched_places(const data_lookup& lookup);

}  // namespace configuracion
