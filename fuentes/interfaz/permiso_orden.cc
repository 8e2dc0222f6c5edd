#include "interfaz/permiso_orden.h"

#include <QMessageBox>
#include <QPushButton>

#include "dibujo/texto.h"

namespace interfaz {

bool permitir_orden(QWidget* padre, const configuracion::orden_ajena& orden) {
  const std::filesystem::path permisos = configuracion::fichero_permisos();
  switch (configuracion::respuesta_guardada(permisos, orden)) {
    case configuracion::respuesta_orden::permitida: return true;
    case configuracion::respuesta_orden::rechazada: return false;
    case configuracion::respuesta_orden::sin_respuesta: break;
  }
  QMessageBox caja(QMessageBox::Warning, dibujo::texto("orden_ajena_titulo"),
                   dibujo::texto("orden_ajena", {orden.fichero.string(), orden.orden}), QMessageBox::NoButton,
                   padre);
  caja.setTextFormat(Qt::PlainText);  // the command as it stands, never read as markup
  QPushButton* ejecutar = caja.addButton(dibujo::texto("orden_ajena_ejecutar"), QMessageBox::AcceptRole);
  QPushButton* no_ejecutar = caja.addButton(dibujo::texto("orden_ajena_no_ejecutar"), QMessageBox::RejectRole);
  caja.setDefaultButton(no_ejecutar);
  caja.setEscapeButton(no_ejecutar);
  caja.exec();
  const bool permitida = caja.clickedButton() == ejecutar;
  // An answer that cannot be kept is asked again next time: nothing runs without it either way.
  if (!permisos.empty()) configuracion::guardar_respuesta(permisos, orden, permitida);
  return permitida;
}

}  // namespace interfaz
