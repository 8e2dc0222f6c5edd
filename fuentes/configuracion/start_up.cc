// Start-up: settings, font, language, budget, examples.
#include "configuracion/start_up.h"

#include "configuracion/arbolex_ini.h"
#include "configuracion/data_paths.h"
#include "configuracion/ejemplos.h"
#include "configuracion/idioma.h"

namespace configuracion {

start_up_notes start_up(informacion_general& general, informacion_construccion& construccion,
                        informacion_colores& colores, informacion_visualizacion& visualizacion) {
  start_up_notes notes;
  // This read comes first because the steps below use what it fills: the font choice takes
  // visualizacion and the node budget takes construccion.
  notes.startup_file =
      read_startup_file(buscar_dato(startup_file_name).file, general, construccion, colores, visualizacion);
  choose_start_font(general, visualizacion);
  const idioma& tabla = idioma::instancia();
  notes.language_file = tabla.load_error();
  notes.budget = presupuesto_nodos(construccion, tabla);

  const data_lookup programa = buscar_dato(ejemplo_programa), objetivo = buscar_dato(ejemplo_objetivo);
  // Both paths are stored without checking found, replacing any that the settings held; a missing
  // example does not stop the start-up, it only adds to the notes.
  general.programa = programa.file.string();
  general.objetivo = objetivo.file.string();
  // The goal is read first, so a missing goal is named first.
  for (const data_lookup* ejemplo : {&objetivo, &programa}) {
    if (ejemplo->found) continue;
    // The blank line goes only between two messages: with one file missing the text is that
    // message alone.
    if (!notes.missing_examples.empty()) notes.missing_examples += "\n\n";
    notes.missing_examples += missing_data_message(tabla, *ejemplo);
  }
  return notes;
}

}  // namespace configuracion
