/*
 * Decides whether a path may be written, opening a modal question only when a different file is
 * already there.
 */
#include "interfaz/confirmar.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "configuracion/creditos.h"
#include "dibujo/texto.h"

namespace interfaz {

bool puede_escribirse(QWidget* padre, const QString& ruta, const QString& propio) {
  const QFileInfo destino(ruta);
  if (!destino.exists()) return true;
  // Canonical paths resolve links and relative parts, so two spellings of one file match.
  if (!propio.isEmpty() && destino.canonicalFilePath() == QFileInfo(propio).canonicalFilePath()) return true;
  QMessageBox caja(QMessageBox::Question, QString::fromUtf8(configuracion::titulo_programa),
                   dibujo::texto("sobrescribir", {ruta.toStdString()}), QMessageBox::NoButton, padre);
  QPushButton* si = caja.addButton(dibujo::texto("si"), QMessageBox::YesRole);
  caja.setDefaultButton(caja.addButton(dibujo::texto("no"), QMessageBox::NoRole));
  caja.exec();
  // Anything but a click on yes, closing the box included, counts as a refusal.
  return caja.clickedButton() == si;
}

}  // namespace interfaz
