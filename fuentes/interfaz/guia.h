// The user guide, shown in a window of its own beside the main window: docs/guia.md, or its
// translation docs/guia.<code>.md in the language of the texts, with its pictures and the links
// between its languages, closed by its button, Escape or Ctrl+W.
#pragma once

#include <string_view>

#include "configuracion/data_paths.h"

class QWidget;

namespace interfaz {

// The guide for the language `code`: its translation when one is found, else the Spanish guide.
configuracion::data_lookup guide_file(std::string_view code);

// Opens the guide over `ventana`, or raises it when it is open already; a guide found nowhere is
// reported with the places searched.
void mostrar_guia(QWidget* ventana);

}  // namespace interfaz
