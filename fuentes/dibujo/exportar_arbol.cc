// The whole tree on an invisible canvas, then to a file.
#include "dibujo/exportar_arbol.h"

#include <QApplication>
#include <memory>

#include "dibujo/ejecucion.h"
#include "dibujo/lienzo.h"
#include "dibujo/zona_dibujo.h"

namespace dibujo {

std::optional<export_error> exportar_arbol(resolucion::display_tree arbol, interfaz::informacion_general& infoG,
                                           interfaz::informacion_visualizacion& infoV,
                                           interfaz::informacion_construccion& infoC,
                                           interfaz::informacion_colores& infoCol,
                                           const std::filesystem::path& fichero, export_format formato) {
  int argc = 1;
  char name[] = "arbolex";
  char* argv[] = {name, nullptr};
  std::unique_ptr<QApplication> app;
  if (!QApplication::instance()) {
    // A batch run never opens a window; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
  }
  recorrido<informacion_arbol> recArbol;
  recorrido<informacion_programa> recProg;
  lienzo canvas;
  ejecucion ejec(&canvas, infoG, infoV, infoC, infoCol, recArbol, recProg);
  zona_dibujo zd(canvas, recArbol, recProg, infoV, infoC, infoG, infoCol);
  ejec.cargar(std::move(arbol));
  zd.programa_return();
  return write_drawing(canvas.scene(), fichero, formato);
}

}  // namespace dibujo
