#include "configuracion/version.h"

#include <gmp.h>

namespace configuracion {

std::string_view version_programa() { return ARBOLEX_VERSION; }

std::string version_line(std::string_view command, std::string_view libraries) {
  std::string line(command);
  line += ' ';
  line += version_programa();
  line += " (";
  if (!libraries.empty()) {
    line += libraries;
    line += ", ";
  }
  // The library loaded at run time, which may be newer than the headers built against.
  line += "GMP ";
  line += gmp_version;
  line += ')';
  return line;
}

}  // namespace configuracion
