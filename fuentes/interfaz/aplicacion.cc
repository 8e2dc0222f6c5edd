#include "interfaz/aplicacion.h"

#include <exception>
#include <string>

#include "dibujo/texto.h"
#include "interfaz/informar.h"

namespace interfaz {

aplicacion::aplicacion(int& argc, char** argv) : QApplication(argc, argv) {
  // The desktop's launcher (arbolex.desktop) is this program's: its icon stands for the windows too.
  setDesktopFileName(QStringLiteral("arbolex"));
}

bool aplicacion::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    informar(activeWindow(), dibujo::texto("error_creacion_arbol", {std::string(error.what())}));
  } catch (...) {
    informar(activeWindow(),
             dibujo::texto("error_creacion_arbol", {dibujo::texto("error_desconocido").toStdString()}));
  }
  return false;
}

}  // namespace interfaz
