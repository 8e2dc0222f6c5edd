/*
 * Shows a message under the program's title in a modal box with one translated button, and returns
 * once it is closed.
 */
#include "interfaz/informar.h"

#include <QMessageBox>

#include "interfaz/creditos.h"
#include "interfaz/texto.h"

namespace interfaz {

void informar(QWidget* ventana, const QString& mensaje) {
  QMessageBox caja(QMessageBox::Information, QString::fromUtf8(titulo_programa), mensaje,
                   QMessageBox::NoButton, ventana);
  caja.addButton(texto("aceptar"), QMessageBox::AcceptRole);
  caja.exec();
}

}  // namespace interfaz
