// The example programs that come with Arbolex: in the examples folder, the start pair programa.pl and
// objetivo.pl, then each NAME.pl with its goal NAME_objetivo.pl; and what each one shows, read from
// the "% <code>: ..." comment lines at the head of its program.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace configuracion {

// The pair the program opens at start, and the folder of all the examples, as data files
// (data_paths.h).
inline constexpr std::string_view carpeta_ejemplos = "ejemplos";
inline constexpr std::string_view ejemplo_programa = "ejemplos/programa.pl";
inline constexpr std::string_view ejemplo_objetivo = "ejemplos/objetivo.pl";

struct example {
  std::string nombre;  // NAME; "programa" for the start pair
  std::filesystem::path programa;
  std::filesystem::path objetivo;
  std::string descripcion;  // the program's comment line in the language asked for, else ""
  // The description up to its first ": " (the whole of it when it has none), else the name.
  std::string titulo() const;
};

// The complete pairs of `folder`: the start pair first, then the others by name. Each description
// is the "% <code>: " line for `code`, else the "% es: " line (the default language).
std::vector<example> list_examples(const std::filesystem::path& folder, std::string_view code);

}  // namespace configuracion
