// The one start-up of both front ends: the start-up file read into the settings, the start font, the
// language table, the node budget and the example files the program opens first, found in the data
// folders. What went wrong is handed back for each front end to tell in its own way.
#pragma once

#include <optional>
#include <string>

#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"
#include "configuracion/presupuesto_nodos.h"
#include "resolucion/failure.h"

namespace configuracion {

// Each is empty when there is nothing to tell; they are told in this order.
struct start_up_notes {
  std::optional<resolucion::failure_message> startup_file;  // why the start-up file was not read whole
  std::string language_file;                                // why the language file was not loaded
  presupuesto budget;                                       // the node budget, and why a value was rejected
  // Where the example files (the program's first tree) were looked for, when they were not found.
  std::string missing_examples;
};

// Fills the settings as the start-up file says (defaults elsewhere), with the example files as the
// program and goal, and makes the process's language table.
start_up_notes start_up(informacion_general& general, informacion_construccion& construccion,
                        informacion_colores& colores, informacion_visualizacion& visualizacion);

}  // namespace configuracion
