// The start-up file arbolex.ini: key(value) entries read with the term reader, later entries winning,
// applied to the settings; and the starting font size that follows from it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"

namespace interfaz {

// The start-up file's name, looked up like the other data files (data_paths.h).
inline constexpr std::string_view startup_file_name = "arbolex.ini";

struct startup_entry {
  std::string clave;
  std::string valor;
};

struct startup_entries {
  std::vector<startup_entry> entries;  // the well-formed entries, in file order
  // The first problem met (a syntax error, or an entry that is not a key applied to one name), in
  // standard term syntax, to be shown once; empty when there was none. Reading goes on past it: the
  // bad entry is skipped and the ones before and after it stay in force.
  std::string warning;
};

// The entries of a start-up file; none, without a warning, when it cannot be opened.
startup_entries read_startup_entries(const std::filesystem::path& fichero);

// Applies the start-up file to the settings: idioma, editor, edInterno, ciclo, negacion, max_nodos (the memory
// guard's node budget, checked by presupuesto_nodos), and the colour keys; any other key is ignored.
// Gives the warning of read_startup_entries.
std::string read_startup_file(const std::filesystem::path& fichero, informacion_general& general,
                              informacion_construccion& construccion, informacion_colores& colores);

// The starting font size, once the start-up file has been read: 10 for the small size class,
// 12 otherwise; it becomes the restore size too.
void choose_start_font(const informacion_general& general, informacion_visualizacion& visualizacion);

}  // namespace interfaz
