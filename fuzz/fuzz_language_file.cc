// A language file: loaded as the table of a language, then every text of the table filled with
// arguments, and a failure report written with it.
#include <cstddef>
#include <cstdint>

#include "configuracion/idioma.h"
#include "fuzz/scratch_file.h"
#include "resolucion/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto fichero = fuzz::scratch().write("xx.lng", fuzz::as_text(data, size));
  const configuracion::idioma tabla("xx", [&fichero](std::string_view) {
    return configuracion::data_lookup{.file = fichero, .found = true, .searched = {}};
  });
  tabla.language_name();
  for (const configuracion::text_entry& entry : configuracion::default_texts())
    configuracion::formatear(tabla.texto(entry.clave), {std::string("f(X)"), 42LL, std::string("")});
  configuracion::mensaje(tabla, {"error_lectura_fichero", {std::string("p.pl"), std::string("3")}});
  return 0;
}
