// The line that --version prints for both commands: the command's name, the program's version and the
// versions of the libraries it runs with, as a bug report needs them.
#pragma once

#include <string>
#include <string_view>

namespace configuracion {

// The program's version, from the build.
std::string_view version_programa();

// "<command> <version> (GMP <v>)", with `libraries` (e.g. "Qt 6.4.2") put before GMP when given.
std::string version_line(std::string_view command, std::string_view libraries = {});

}  // namespace configuracion
