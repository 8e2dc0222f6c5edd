// The main window: owns the settings, the two item stores, the execution and drawing-area controllers,
// the canvas and the output panel; builds and draws the first tree, and runs every command of the
// menus, the keys and the dialogs as a chain that stops at the first failing step.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>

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
#include "interfaz/ficheros_nombrados.h"
#include "interfaz/recientes.h"
#include "resolucion/failure.h"

class QLabel;

namespace dibujo {
class lienzo;
}  // namespace dibujo

namespace interfaz {

class comparacion;
class panel_salida;
class sesion_editor;
class teclado;

class myapp : public QMainWindow {
 public:
  // Steps 1 to 9 of the start-up: settings and start-up file, canvas and controllers, keys, menus.
  myapp();
  ~myapp() override;

  // Step 10: builds and draws the first tree (of `nombrados` when given, else of the examples), writes
  // the status line and accepts commands. Named files that fail stay in force without a tree, for
  // Consult to build once mended. False, after saying why, when the examples give no tree.
  bool arrancar(const std::optional<ficheros>& nombrados = std::nullopt);

  // Tells what the last build has to say about its tree (ejecucion::aviso), once the tree is drawn;
  // for the first tree, once the window is shown.
  void avisar_construccion();

  // Writes the status line from the current settings and statistics.
  void estado();
  QString texto_estado_actual() const;

  bool activacion() const { return activacion_; }
  void activacion(bool activa) { activacion_ = activa; }

  configuracion::informacion_general& infoG() { return infoG_; }
  configuracion::informacion_construccion& infoC() { return infoC_; }
  configuracion::informacion_visualizacion& infoV() { return infoV_; }
  configuracion::informacion_colores& infoCol() { return infoCol_; }
  escena::recorrido<escena::informacion_arbol>& recArbol() { return recArbol_; }
  escena::recorrido<escena::informacion_programa>& recProg() { return recProg_; }
  dibujo::ejecucion& ejec() { return *ejec_; }
  dibujo::zona_dibujo& zd() { return *zd_; }
  QWidget* lienzoArbol() const;
  panel_salida& salida() { return *salida_; }
  recientes& pares_recientes() { return recientes_; }

  // Rebuild, draw the whole tree (or, with `solo_raiz`, only the root), rewrite the status line and
  // tell what the build has to say; false when the build failed.
  bool reconstruir(bool solo_raiz = false);
  // Builds the tree of other files; when that fails the previous files stay in force.
  bool consultar_ficheros(const ficheros& nuevos, bool solo_raiz = false);
  // Recompute positions and redraw what is shown.
  void recolocar();
  // Restore the construction and display settings, rebuild, redraw and rewrite the status line.
  bool restaurar();

  // Switches every text shown (menus, panels, status line, node texts) to the language `codigo`
  // and keeps the choice in the start-up file; false, after saying why, when its file does not load.
  bool cambiar_idioma(const std::string& codigo);
  // Consults the .pl files dropped on the window (see ficheros_soltados); false when none was.
  bool soltar(const QStringList& rutas);
  // Between full-screen state and the maximised window.
  void pantalla_completa();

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
  void abrir_ejemplo(const configuracion::example& ejemplo);
  // The user guide, in the language of the texts when there is one in it, in a window of its own.
  void guia();

  // Moving about the drawing: zoom, fit, go to a node, find in the goals, collapse the selected node.
  void acercar();
  void alejar();
  void ajustar();
  void ir_a_nodo();
  void buscar();
  void buscar_siguiente();
  void plegar();
  // The same program and goal under a second set of construction settings, chosen in a dialog (the
  // selection rule turned round to begin with), beside the first tree in a window of its own.
  void comparar();
  // The comparison window while it is open, else nullptr.
  comparacion* comparacion_abierta() const;

  // Steps up to the next break point, or says that there is none further and draws nothing.
  void hasta_punto_de_ruptura();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The build and what follows every successful one: the output panel, the title, the recent pairs.
  bool construir();
  // Every text of the window in the current language.
  void rotular();
  void titular();
  void editar_fichero(const std::string& ruta);
  // Build, draw the whole tree (or only the root) and rewrite the status line.
  bool construir_y_dibujar(bool solo_raiz);
  // construir_y_dibujar with the files `nuevos`; when that fails the previous files stay in force.
  bool construir_con(const ficheros& nuevos, bool solo_raiz);

  escena::recorrido<escena::informacion_arbol> recArbol_;
  escena::recorrido<escena::informacion_programa> recProg_;
  configuracion::informacion_general infoG_;
  configuracion::informacion_colores infoCol_;
  configuracion::informacion_construccion infoC_;
  configuracion::informacion_visualizacion infoV_;
  dibujo::lienzo* lienzoArbol_ = nullptr;
  std::unique_ptr<dibujo::zona_dibujo> zd_;
  std::unique_ptr<dibujo::ejecucion> ejec_;
  std::unique_ptr<teclado> teclado_;
  std::unique_ptr<sesion_editor> editor_;
  panel_salida* salida_ = nullptr;
  QLabel* linea_estado_ = nullptr;
  recientes recientes_;
  std::optional<resolucion::failure_message>
      problema_inicio_;        // what was wrong with arbolex.ini, told once at start
  QString aviso_idioma_;       // the language file not loaded, told once at start
  QString faltan_ejemplos_;    // the start examples found nowhere, told once at start
  QString aviso_presupuesto_;  // a node budget rejected, told once at start
  bool activacion_ = false;
  std::string buscado_;                // the text of the last find, for Find next
  QPointer<comparacion> comparacion_;  // the comparison window while it is open
};

}  // namespace interfaz
