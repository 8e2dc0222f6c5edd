// A language file: loaded as the table of a language, then every text of the table filled with
// arguments, and a failure report written with it.
#include <cstddef>
#include <cstdint>

#include "configuracion/idioma.h"
#include "fuzz/scratch_file.h"
#include "resolucion/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto fichero = fuzz::scratch().write("xx.lng", fuzz::as_text(data, size));
  const interfaz::idioma tabla("xx", [&fichero](std::string_view) {
    return interfaz::data_lookup{.file = fichero, .found = true, .searched = {}};
  });
  tabla.language_name();
  for (const interfaz::text_entry& entry : interfaz::default_texts())
    interfaz::formatear(tabla.texto(entry.clave), {std::string("f(X)"), 42LL, std::string("")});
  interfaz::mensaje(tabla, {"error_lectura_fichero", {std::string("p.pl"), std::string("3")}});
  return 0;
}
