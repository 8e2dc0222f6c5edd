// The main window: owns the settings, the two item stores, the execution and drawing-area controllers
// and the canvas; builds and draws the first tree, and runs every command of the menus, the keys and
// the dialogs as a chain that stops at the first failing step.
#pragma once

#include <QMainWindow>

#include <memory>

#include "configuracion/ejemplos.h"
#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"
#include "dibujo/ejecucion.h"
#include "dibujo/zona_dibujo.h"
#include "escena/informacion_arbol.h"
#include "escena/informacion_programa.h"
#include "escena/recorrido.h"

class QLabel;

namespace dibujo {
class lienzo;
}

namespace interfaz {

class teclado;

class myapp : public QMainWindow {
 public:
  // Steps 1 to 9 of the start-up: settings and start-up file, canvas and controllers, keys, menus.
  myapp();
  ~myapp() override;

  // Step 10: builds and draws the example tree, writes the status line and accepts commands. False,
  // after the build has reported why, when the first tree cannot be built.
  bool arrancar();

  // Tells what the last build has to say about its tree (ejecucion::aviso), once the tree is drawn;
  // for the first tree, once the window is shown.
  void avisar_construccion();

  // Writes the status line from the current settings and statistics.
  void estado();
  QString texto_estado_actual() const;

  bool activacion() const { return activacion_; }
  void activacion(bool activa) { activacion_ = activa; }

  informacion_general& infoG() { return infoG_; }
  informacion_construccion& infoC() { return infoC_; }
  informacion_visualizacion& infoV() { return infoV_; }
  informacion_colores& infoCol() { return infoCol_; }
  dibujo::recorrido<dibujo::informacion_arbol>& recArbol() { return recArbol_; }
  dibujo::recorrido<dibujo::informacion_programa>& recProg() { return recProg_; }
  dibujo::ejecucion& ejec() { return *ejec_; }
  dibujo::zona_dibujo& zd() { return *zd_; }
  QWidget* lienzoArbol() const;

  // Rebuild, draw the whole tree (or, with `solo_raiz`, only the root) and rewrite the status line;
  // false when the build failed.
  bool reconstruir(bool solo_raiz = false);
  // Recompute positions and redraw what is shown.
  void recolocar();
  // Restore the construction and display settings, rebuild and redraw; the status line too when
  // `con_estado`.
  bool restaurar(bool con_estado);

  // The dialogs and the commands of the menus; each checks `activacion` where it is guarded.
  void consultar();
  void guardar();
  void editar();
  void visualizacion();
  void construccion();
  void detalles();
  void ayuda_teclas();
  void acerca_de();
  void imprimir();
  void exportar();
  void editar_programa();
  void editar_objetivo();
  // Builds and draws the example as Consult would; its files are kept only when the build succeeds.
  void abrir_ejemplo(const example& ejemplo);
  // The user guide, in the language of the texts when there is one in it, in a window of its own.
  void guia();

 private:
  void editar_fichero(const std::string& ruta);
  // Build, draw the whole tree (or only the root) and rewrite the status line.
  bool construir_y_dibujar(bool solo_raiz);

  dibujo::recorrido<dibujo::informacion_arbol> recArbol_;
  dibujo::recorrido<dibujo::informacion_programa> recProg_;
  informacion_general infoG_;
  informacion_colores infoCol_;
  informacion_construccion infoC_;
  informacion_visualizacion infoV_;
  dibujo::lienzo* lienzoArbol_ = nullptr;
  std::unique_ptr<dibujo::zona_dibujo> zd_;
  std::unique_ptr<dibujo::ejecucion> ejec_;
  std::unique_ptr<teclado> teclado_;
  QLabel* linea_estado_ = nullptr;
  QString aviso_inicio_;     // what was wrong with arbolex.ini, told once at start
  QString faltan_ejemplos_;  // the start examples found nowhere, told once at start
  QString aviso_presupuesto_;  // a node budget rejected, told once at start
  bool activacion_ = false;
};

}  // namespace interfaz
