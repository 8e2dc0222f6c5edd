// Where the program finds its data files (examples, language files, arbolex.ini): the working
// directory first, then the copies installed with the program, so that it runs from any folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace interfaz {

// The first existing of ./relative, <program dir>/../<data dir>/relative and <program dir>/relative;
// `relative` unchanged when none exists (it then names the missing file as the user expects it).
std::filesystem::path buscar_dato(std::string_view relative);

}  // namespace interfaz
