// The Export dialog and the export file: the drawing, whole, in the format chosen (EPS, PDF, SVG, PNG,
// or LaTeX as a TikZ picture or beamer slides), under a name typed or picked in a file chooser, with
// the choices those formats offer. The name proposed is the program's with the extension "eps", in
// the folder the user exported into last, else in the documents folder; the
// format follows the name's extension and the extension follows the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "configuracion/informacion_colores.h"
#include "escena/exportar_escena.h"
#include "interfaz/dialogo.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace escena {
class escena;
}  // namespace escena

namespace interfaz {

class myapp;

// Export: opens the Export dialog on the main window's drawing; nothing while `activacion` is off.
void exportar(myapp& app);

// The program's file name with its extension (what follows its last dot) replaced by "eps", or ".eps"
// appended when it has no dot, in `carpeta`.
std::string nombre_exportacion(std::string_view programa, std::string_view carpeta);

// Where an export is proposed: the folder of the last file exported in this run, else the user's
// documents folder, else the home folder. Never the program's own folder, which may be the installed
// examples (not writable, and not where users keep their files).
QString carpeta_exportacion();

// The message, in the user's language, of an export to `fichero` that failed.
QString mensaje_exportacion(const std::string& fichero, const escena::export_error& error);

class exportar_dibujo : public dialogo {
 public:
  // `nodes` is the store the scene was drawn from, `colores` the settings its display uses.
  exportar_dibujo(QWidget* ventana, const std::string& programa, const escena::escena& scene,
                  const escena::recorrido<escena::informacion_arbol>& nodes,
                  const configuracion::informacion_colores& colores);

  QLineEdit* nombre_del_fichero() const { return nombre_; }
  QComboBox* formato() const { return formato_; }
  QCheckBox* ajustado() const { return ajustado_; }
  QCheckBox* fragmento() const { return fragmento_; }
  QCheckBox* por_exito() const { return por_exito_; }

  // Writes the file in the chosen format and closes; a name without an extension gets the format's.
  // Asks before writing over a file that was not picked in the file chooser (which asked itself);
  // when the file cannot be written, says why and stays open for another name.
  void aceptar();
  // The file chooser, offering the four formats.
  void explorar();

 private:
  escena::export_format elegido() const;
  void seguir_nombre();     // the format follows the name's extension
  void seguir_formato();    // the name's extension follows the format
  void ofrecer_opciones();  // each choice is open while its format is chosen

  const escena::escena& scene_;
  const escena::recorrido<escena::informacion_arbol>& nodes_;
  const configuracion::informacion_colores& colores_;
  QLineEdit* nombre_;
  QComboBox* formato_;
  QCheckBox* ajustado_;
  QCheckBox* fragmento_;
  QCheckBox* por_exito_;
  QString elegido_en_explorador_;  // the name the file chooser gave, already confirmed
};

}  // namespace interfaz
