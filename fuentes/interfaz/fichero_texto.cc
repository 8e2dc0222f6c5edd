/*
 * Moves whole files as raw bytes, with no text decoding, so encoding and line endings pass through
 * unchanged. Reads go through the Prolog reader with its size limit and writes through the atomic
 * writer; guardar_ficheros chains the two and turns a failure of either into the message to show.
 */
#include "interfaz/fichero_texto.h"

#include <QFile>

#include "configuracion/fichero_atomico.h"
#include "configuracion/motivo.h"
#include "dibujo/texto.h"
#include "prolog/text_file.h"

namespace interfaz {

std::optional<QByteArray> leer_fichero(const QString& ruta) {
  // Through the one reader that refuses pipes and devices, so that no dialog waits on one.
  std::string bytes;
  const auto status =
      prolog::read_file_bytes(QFile::encodeName(ruta).toStdString(), bytes, prolog::largest_source_file);
  if (status != prolog::file_status::read) return std::nullopt;
  return QByteArray::fromStdString(bytes);
}

std::optional<QString> escribir_fichero(const QString& ruta, const QByteArray& datos) {
  const auto error = configuracion::write_atomically(QFile::encodeName(ruta).toStdString(),
                                                     std::string_view(datos.data(), datos.size()));
  if (!error) return std::nullopt;
  return QString::fromStdString(configuracion::error_escritura(ruta.toStdString(), *error));
}

bool guardar_ficheros(const QString& origen, const QString& destino, QString& error) {
  // The source is held whole in memory before the target is touched, which is what lets both names
  // be the same file.
  const std::optional<QByteArray> datos = leer_fichero(origen);
  if (!datos) {
    error = dibujo::texto("error_nombre_fichero", {origen.toStdString()});
    return false;
  }
  if (auto fallo = escribir_fichero(destino, *datos)) {
    error = *fallo;
    return false;
  }
  return true;
}

}  // namespace interfaz
