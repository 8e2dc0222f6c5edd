// Where the program finds its data files (examples, language files, arbolex.ini): the working
// directory first, then the user's configuration folder, then the copies installed with the program,
// so that it runs from any folder; and where it writes the start-up file.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace interfaz {

// The folders looked in, in order: ".", the user's configuration folder (when there is one), then
// <program dir>/../<data dir> and <program dir>.
std::vector<std::filesystem::path> carpetas_de_datos();

// The user's configuration folder: $XDG_CONFIG_HOME/arbolex, else ~/.config/arbolex (%APPDATA%\arbolex
// under Windows); empty when the environment names no home.
std::filesystem::path carpeta_usuario();

// The first existing of folder/relative over carpetas_de_datos(); `relative` unchanged when none
// exists (it then names the missing file as the user expects it).
std::filesystem::path buscar_dato(std::string_view relative);

// The start-up file the program writes its choices into: ./arbolex.ini when the working directory
// holds one, else the one in the user's configuration folder (never an installed copy).
std::filesystem::path fichero_inicio_escribible();

}  // namespace interfaz
