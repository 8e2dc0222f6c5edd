// The languages the user can choose: the language files found in the data folders, each named by its
// own name, as the language menu lists them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace configuracion {

struct idioma_disponible {
  std::string codigo;  // the file's name without ".lng"
  std::string nombre;  // the language's own name ("English"), or the code when the file gives none
};

// Every language whose file lenguaje/<code>.lng loads completely, from the folders of
// carpetas_de_datos() (a code found in an earlier folder hides the later ones), sorted by name.
std::vector<idioma_disponible> idiomas_disponibles();

// The same over the given folders, for tests.
std::vector<idioma_disponible> idiomas_disponibles(const std::vector<std::filesystem::path>& carpetas);

}  // namespace configuracion
