// The Export dialog and the export file: the drawing, whole, under the name typed, as Encapsulated
// PostScript, or as PDF, SVG or PNG when the name ends so. The name proposed is the program's with
// the extension "eps".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interfaz/dialogo.h"

class QLineEdit;

namespace dibujo {
class escena;
}

namespace interfaz {

class myapp;

// Export: opens the Export dialog on the main window's drawing; nothing while `activacion` is off.
void exportar(myapp& app);

// The program's path with the extension of its last component (what follows its last dot) replaced
// by "eps"; a last component without a dot gets ".eps" appended.
std::string nombre_exportacion(std::string_view programa);

// Writes the drawing to `fichero`, created or overwritten; what went wrong, for the user, when it
// could not.
std::optional<std::string> exportar2(const dibujo::escena& scene, const std::string& fichero);

class guardar_en_postscript : public dialogo {
 public:
  guardar_en_postscript(QWidget* ventana, const std::string& programa, const dibujo::escena& scene);

  QLineEdit* nombre_del_fichero() const { return nombre_; }

  // Writes the file and closes; when it cannot, says why and stays open for another name.
  void aceptar();

 private:
  const dibujo::escena& scene_;
  QLineEdit* nombre_;
};

}  // namespace interfaz
