// Runs the external editor on one file and waits for it to end. The editor command is split into
// words and the file's path is passed as one more argument, never through a shell, so that no path
// (quotes, `$(...)`, blanks) can run anything else.
#pragma once

#include <QString>

namespace interfaz {

// True when the editor started and ended with status 0.
bool ejecutar_editor(const QString& orden, const QString& ruta);

}  // namespace interfaz
