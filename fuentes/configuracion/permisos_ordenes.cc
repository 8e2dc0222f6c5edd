/*
 * Remembers whether the user lets a start-up file's command run. pide_permiso tells whether a file
 * needs consent at all; the answers are kept as Prolog facts, keyed by file and command together.
 * Reading and saving both go through entradas, and saving rewrites the whole file.
 */
#include "configuracion/permisos_ordenes.h"

#include <vector>

#include "configuracion/data_paths.h"
#include "configuracion/fichero_atomico.h"
#include "prolog/reader.h"
#include "prolog/text_file.h"
#include "prolog/writer.h"

namespace configuracion {
namespace {

// Each answer is an entry orden(File, Command, si|no).
struct entrada {
  orden_ajena orden;
  bool permitida = false;
};

std::vector<entrada> entradas(const std::filesystem::path& permisos) {
  std::vector<entrada> leidas;
  std::string text;
  // A file that can't be read counts as holding no answers, so the user is asked again.
  if (prolog::read_text_file(permisos, text, prolog::largest_settings_file) != prolog::file_status::read)
    return leidas;
  prolog::term_arena arena;
  prolog::term_reader reader(text, arena);
  for (prolog::read_outcome read = reader.next(); read.status != prolog::read_status::end_of_file;
       read = reader.next()) {
    // A clause with a syntax error is passed over, and those after it still count.
    if (read.status != prolog::read_status::term) continue;
    const prolog::term t = read.value;
    if (!prolog::is_compound(t) || t->arity != 3 || prolog::name_of(t).name() != "orden") continue;
    if (!prolog::is_atom(t->arg(0)) || !prolog::is_atom(t->arg(1)) || !prolog::is_atom(t->arg(2))) continue;
    // Any third atom other than si is taken as a refusal.
    leidas.push_back(
        {{std::string(prolog::name_of(t->arg(0)).name()), std::string(prolog::name_of(t->arg(1)).name())},
         prolog::name_of(t->arg(2)).name() == "si"});
  }
  return leidas;
}

// Both parts must match, so a changed command in the same file needs a new answer.
bool misma(const orden_ajena& a, const orden_ajena& b) { return a.fichero == b.fichero && a.orden == b.orden; }

std::filesystem::path carpeta_normal(const std::filesystem::path& carpeta) {
  std::error_code error;
  // Resolves links and dots, so two spellings of one folder compare equal; on error the path is
  // tidied as text alone.
  const std::filesystem::path normal = std::filesystem::weakly_canonical(carpeta, error);
  return error ? carpeta.lexically_normal() : normal;
}

}  // namespace

std::filesystem::path fichero_permisos() {
  const std::filesystem::path config = user_config_dir();
  // Without a configuration folder the path stays empty, rather than becoming a bare ordenes.ini
  // in the working folder.
  return config.empty() ? config : config / "ordenes.ini";
}

bool pide_permiso(const std::filesystem::path& fichero) {
  std::error_code error;
  const std::filesystem::path carpeta = carpeta_normal(std::filesystem::absolute(fichero, error).parent_path());
  const std::filesystem::path propia = user_config_dir();
  // Tested first, so the user's own file needs no consent even when the program runs from the
  // configuration folder.
  if (!propia.empty() && carpeta == carpeta_normal(propia)) return false;
  return carpeta == carpeta_normal(std::filesystem::current_path(error));
}

respuesta_orden respuesta_guardada(const std::filesystem::path& permisos, const orden_ajena& orden) {
  respuesta_orden respuesta = respuesta_orden::sin_respuesta;
  // Runs through every entry without stopping, so the last of several matching answers wins.
  for (const entrada& e : entradas(permisos))
    if (misma(e.orden, orden)) respuesta = e.permitida ? respuesta_orden::permitida : respuesta_orden::rechazada;
  return respuesta;
}

std::optional<std::error_code> guardar_respuesta(const std::filesystem::path& permisos, const orden_ajena& orden,
                                                 bool permitida) {
  std::vector<entrada> todas = entradas(permisos);
  // Drops earlier answers to this command, so a change of mind leaves one entry.
  std::erase_if(todas, [&](const entrada& e) { return misma(e.orden, orden); });
  todas.push_back({orden, permitida});
  std::string text =
      "% Commands of start-up files in working folders that the user allowed (si) or refused (no).\n";
  // Quoting lets names with spaces, quotes or capitals read back as the atoms that entradas
  // demands.
  for (const entrada& e : todas)
    text += "orden(" + prolog::quoted_atom(e.orden.fichero.string()) + ", " + prolog::quoted_atom(e.orden.orden) +
            ", " + (e.permitida ? "si" : "no") + ").\n";
  std::error_code error;
  // A bare file name has no parent folder to create.
  if (permisos.has_parent_path()) std::filesystem::create_directories(permisos.parent_path(), error);
  if (error) return error;
  return write_atomically(permisos, text);
}

}  // namespace configuracion
