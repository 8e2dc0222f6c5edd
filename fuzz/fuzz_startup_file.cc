// A start-up file: read and applied to the settings with its node budget checked, then one entry
// written into it as the settings dialogs do, and the file read again.
#include <cstddef>
#include <cstdint>

#include "configuracion/arbolex_ini.h"
#include "configuracion/idioma.h"
#include "configuracion/presupuesto_nodos.h"
#include "fuzz/scratch_file.h"

namespace {

void apply(const std::filesystem::path& fichero, const configuracion::idioma& tabla) {
  configuracion::informacion_general general;
  configuracion::informacion_construccion construccion;
  configuracion::informacion_colores colores;
  configuracion::informacion_visualizacion visualizacion;
  configuracion::read_startup_file(fichero, general, construccion, colores, visualizacion);
  configuracion::presupuesto_nodos(construccion, tabla);
  configuracion::choose_start_font(general, visualizacion);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const configuracion::idioma tabla;  // the default texts: no file of the user's is read
  const auto fichero = fuzz::scratch().write("arbolex.ini", fuzz::as_text(data, size));
  apply(fichero, tabla);
  if (configuracion::save_entry(fichero, "ciclo", "si")) std::abort();
  apply(fichero, tabla);
  return 0;
}
