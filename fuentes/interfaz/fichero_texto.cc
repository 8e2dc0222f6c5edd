#include "interfaz/fichero_texto.h"

#include <QFile>
#include <QSaveFile>

#include "dibujo/texto.h"

namespace interfaz {

std::optional<QByteArray> leer_fichero(const QString& ruta) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray datos = fichero.readAll();
  if (fichero.error() != QFileDevice::NoError) return std::nullopt;
  return datos;
}

bool escribir_fichero(const QString& ruta, const QByteArray& datos) {
  QSaveFile fichero(ruta);
  if (!fichero.open(QIODevice::WriteOnly)) return false;
  if (fichero.write(datos) != datos.size()) {
    fichero.cancelWriting();
    return false;
  }
  return fichero.commit();
}

bool guardar_ficheros(const QString& origen, const QString& destino, QString& error) {
  const std::optional<QByteArray> datos = leer_fichero(origen);
  if (!datos) {
    error = texto("error_nombre_fichero", {origen.toStdString()});
    return false;
  }
  if (!escribir_fichero(destino, *datos)) {
    error = texto("error_creacion_arbol", {"cannot write " + destino.toStdString()});
    return false;
  }
  return true;
}

}  // namespace interfaz
