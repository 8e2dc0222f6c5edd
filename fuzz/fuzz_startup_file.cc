// A start-up file: read and applied to the settings with its node budget checked, then one entry
// written into it as the settings dialogs do, and the file read again.
#include <cstddef>
#include <cstdint>

#include "configuracion/arbolex_ini.h"
#include "configuracion/idioma.h"
#include "configuracion/presupuesto_nodos.h"
#include "fuzz/scratch_file.h"

namespace {

void apply(const std::filesystem::path& fichero, const interfaz::idioma& tabla) {
  interfaz::informacion_general general;
  interfaz::informacion_construccion construccion;
  interfaz::informacion_colores colores;
  interfaz::informacion_visualizacion visualizacion;
  interfaz::read_startup_file(fichero, general, construccion, colores, visualizacion);
  interfaz::presupuesto_nodos(construccion, tabla);
  interfaz::choose_start_font(general, visualizacion);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const interfaz::idioma tabla;  // the default texts: no file of the user's is read
  const auto fichero = fuzz::scratch().write("arbolex.ini", fuzz::as_text(data, size));
  apply(fichero, tabla);
  if (interfaz::save_entry(fichero, "ciclo", "si")) std::abort();
  apply(fichero, tabla);
  return 0;
}
