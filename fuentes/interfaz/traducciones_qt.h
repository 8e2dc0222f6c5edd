// Qt's own texts (standard buttons, the file and print dialogs, context menus) in the program's
// language: the qtbase translation of the Qt installation, swapped when the user changes language.
#pragma once

#include <string>

namespace interfaz {

// Installs Qt's translation for language `codigo` in place of the one before; false when the Qt
// installation has none for it (Qt's texts then stay in English).
bool usar_traducciones_qt(const std::string& codigo);

}  // namespace interfaz
