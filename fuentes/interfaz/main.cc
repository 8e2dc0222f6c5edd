// The program: arbolex --version prints its version; arbolex [PROGRAM [GOAL]] opens the main window, maximised, on
// the tree of the files named (or of the examples) and runs until the window is closed.
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

#include "configuracion/version.h"
#include "dibujo/texto.h"
#include "interfaz/aplicacion.h"
#include "interfaz/myapp.h"

int main(int argc, char** argv) {
  // Before the application, which needs a display: the version is asked for from terminals without one.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s\n", configuracion::version_line("arbolex", std::string("Qt ") + qVersion()).c_str());
    return 0;
  }
  interfaz::aplicacion aplicacion(argc, argv);
  interfaz::myapp ventana;
  // Qt has taken the arguments that are its own (-platform, -style ...).
  const interfaz::orden orden =
      interfaz::leer_orden(aplicacion.arguments().mid(1), QString::fromStdString(ventana.infoG().objetivo));
  if (!orden.valida) {
    std::fprintf(stderr, "%s\n", dibujo::texto("uso").toLocal8Bit().constData());
    return 2;
  }
  // Without a first tree there is nothing to show: its build has said why.
  if (!ventana.arrancar(orden.nombrados)) return 1;
  // The size it takes when it is not maximised: room for an editor beside it. (Without a window
  // manager that is the size it shows.)
  const QRect pantalla = ventana.screen()->availableGeometry();
  ventana.resize(pantalla.width() * 3 / 4, pantalla.height() * 3 / 4);
  ventana.showMaximized();
  QTimer::singleShot(0, &ventana, [&ventana] { ventana.avisar_construccion(); });
  return aplicacion.exec();
}
