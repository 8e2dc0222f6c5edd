// The texts shown for the values of the settings (tree state, rules, yes/no), shared by the status
// line and the Details dialog. A state other than completo shows as incompleto.
#pragma once

#include <QString>

#include <string>

#include "resolucion/reglas.h"

namespace interfaz {

// completo, else incompleto
// With the limit that stopped the build, when one did (informacion_general::limite).
QString texto_estado(const std::string& estado, const std::string& limite);
QString texto_regla_seleccion(resolucion::seleccion regla_seleccion);
QString texto_regla_busqueda(resolucion::busqueda regla_busqueda);
QString texto_si_no(bool valor);

// The file name without its directories.
QString sin_directorios(const std::string& ruta);

// A menu item's label as the title of the window it opens: without the dots that say a window opens
// and the keys in brackets ("Buscar en los objetivos... (Ctrl+F)" is "Buscar en los objetivos").
QString titulo_de_menu(const char* clave);

}  // namespace interfaz
