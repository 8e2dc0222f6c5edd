// The texts shown for the values of the settings (tree state, rules, yes/no), shared by the status
// line and the Details dialog. A value outside the listed ones shows as the last text of its list.
#pragma once

#include <QString>

#include <string>

namespace interfaz {

// completo, else incompleto
QString texto_estado(const std::string& estado);
// izquierda, derecha, else indeterminada
QString texto_regla_seleccion(const std::string& regla_seleccion);
// arriba, abajo, else indeterminada
QString texto_regla_busqueda(const std::string& regla_busqueda);
// si, else no
QString texto_si_no(const std::string& valor);

// The file name without its directories.
QString sin_directorios(const std::string& ruta);

// A menu item's label as the title of the window it opens: without the dots that say a window opens
// and the keys in brackets ("Buscar en los objetivos... (Ctrl+F)" is "Buscar en los objetivos").
QString titulo_de_menu(const char* clave);

}  // namespace interfaz
