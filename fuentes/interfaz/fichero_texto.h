// Whole-file reads and safe writes of the program and goal files for the Save and Edit dialogs.
// A write goes to a temporary file in the target's folder that then replaces the target, so a failed
// write never leaves a half-written file behind.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace interfaz {

// The file's bytes, or nothing when it cannot be opened or read, is no regular file or holds more than
// a program may (prolog::read_file_bytes).
std::optional<QByteArray> leer_fichero(const QString& ruta);

// Creates or replaces the file with exactly these bytes. The message to show, with the old file
// untouched, when the file cannot be written.
std::optional<QString> escribir_fichero(const QString& ruta, const QByteArray& datos);

// `guardarFicheros`: copies the source file's bytes over the target (line endings kept). The source
// and the target may be the same file. On failure `error` receives the message to show.
bool guardar_ficheros(const QString& origen, const QString& destino, QString& error);

}  // namespace interfaz
