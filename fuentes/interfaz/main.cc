// The program: opens the main window over the whole screen on the example tree and runs until the
// window is closed. Command-line arguments are ignored.
#include <QScreen>
#include <QTimer>

#include "interfaz/aplicacion.h"
#include "interfaz/myapp.h"

int main(int argc, char** argv) {
  interfaz::aplicacion aplicacion(argc, argv);
  interfaz::myapp ventana;
  // Without a first tree there is nothing to show: its build has said why.
  if (!ventana.arrancar()) return 1;
  // Without a window manager full-screen state alone does not resize the window: cover the screen
  // explicitly as well.
  ventana.setGeometry(ventana.screen()->geometry());
  ventana.showFullScreen();
  QTimer::singleShot(0, &ventana, [&ventana] { ventana.avisar_construccion(); });
  return aplicacion.exec();
}
