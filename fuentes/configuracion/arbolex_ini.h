// The start-up file arbolex.ini: key(value) entries read with the term reader, later entries winning,
// applied to the settings; and the starting font size that follows from it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "configuracion/idioma.h"
#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"
#include "resolucion/failure.h"

namespace configuracion {

// The start-up file's name, looked up like the other data files (data_paths.h).
inline constexpr std::string_view startup_file_name = "arbolex.ini";

struct startup_entry {
  std::string clave;
  std::string valor;
};

// A problem of the start-up file as a language-table key and what fills it.
struct startup_problem {
  std::string clave;  // a syntax error (resolucion::syntax_message), ini_entrada (file, the entry
                      // shortened), or why the file was not read (resolucion::unreadable_file)
  std::vector<texto_arg> args;
};

struct startup_entries {
  std::vector<startup_entry> entries;  // the well-formed entries, in file order
  // The first problem met (a syntax error, or an entry that is not a key applied to one name), to be
  // shown once. Reading goes on past it: the bad entry is skipped and the ones before and after it stay
  // in force.
  std::optional<startup_problem> problema;
};

// The entries of a start-up file; none, without a warning, when it cannot be opened.
startup_entries read_startup_entries(const std::filesystem::path& fichero);

// Applies the start-up file to the settings: idioma, editor, edInterno, ciclo, negacion, biblioteca, max_nodos
// (the memory guard's node budget, checked by presupuesto_nodos), ajuste_textos (anything but no is si), the
// display's etiqueta_arcos and objetivo_mostrado (an unknown value is ignored), hide_failures (anything but si is
// no), goal_width (an integer, held to 0 ... 200), and the colour keys; any other key is ignored. Gives the
// problem of read_startup_entries as a message for the language table; nullopt when none.
std::optional<resolucion::failure_message> read_startup_file(const std::filesystem::path& fichero,
                                                             informacion_general& general,
                                                             informacion_construccion& construccion,
                                                             informacion_colores& colores,
                                                             informacion_visualizacion& visualizacion);

// What is told after a start-up file's problem: for a syntax error, that the rest of the file still
// counts; empty for the others, whose sentences say so themselves.
std::string startup_epilogue(const resolucion::failure_message& problema);

// The text of a start-up file with the entry clave(valor) in force: the last entry of that key is
// rewritten where it stands or, when there is none, the entry is appended on a line of its own. Every
// other byte (the other entries, comments, layout, even unreadable parts) stays as it was.
std::string set_entry(std::string_view text, std::string_view clave, std::string_view valor);

// Writes clave(valor) into the start-up file `fichero` that way (creating the file when missing),
// replacing it at once and keeping its encoding; the system's error when it could not.
std::optional<std::error_code> save_entry(const std::filesystem::path& fichero, std::string_view clave,
                                          std::string_view valor);

// The starting font size, once the start-up file has been read: 10 for the small size class,
// 12 otherwise; it becomes the restore size too.
void choose_start_font(const informacion_general& general, informacion_visualizacion& visualizacion);

}  // namespace configuracion
