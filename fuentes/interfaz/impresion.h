// Printing the drawing. Under the Windows window system it is tiled over pages across and down on a
// printer chosen in the print dialog (Qt's printing, so the same code serves any platform); under any
// other, its PostScript goes to `lpr` through a temporary file.
#pragma once

#include <optional>
#include <string>

#include "interfaz/dialogo.h"
#include "interfaz/tiling.h"

class QPrinter;
class QSpinBox;

namespace dibujo {
class escena;
}

namespace interfaz {

class myapp;

// Print: the main window's drawing in the form its window system calls for; nothing while
// `activacion` is off. A failure is told in a message box.
void imprimir(myapp& app);

// The tiled form's geometry on `printer`: its resolution and full page, and the canvas's own
// resolution (a canvas pixel is 1/96 inch), so that a tile at natural size prints as large as the
// drawing is meant to be.
print_geometry geometry_of(const QPrinter& printer);

// Prints the drawing on `printer` in `across` x `down` pages, each clipped to its own tile; what went
// wrong when the print job could not be started.
std::optional<std::string> imprimir_mosaico(QPrinter& printer, const dibujo::escena& scene, int across, int down);

// Writes the drawing's PostScript to a new temporary file and runs `lpr` on it (the path is passed as
// an argument, never through a shell), waiting for it to end; the file is removed afterwards. What
// went wrong when the file could not be written or lpr did not succeed.
std::optional<std::string> imprimir_lpr(const dibujo::escena& scene);

// The page-count dialog of the tiled form: pages across and down, 1 to 100 each (no page count of
// 0: it would cut the drawing into nothing). `aceptar` asks for a printer and prints; a cancelled
// print dialog or a failed job leaves it open.
class numero_de_paginas : public dialogo {
 public:
  numero_de_paginas(QWidget* ventana, const dibujo::escena& scene);

  QSpinBox* horizontal() const { return horizontal_; }
  QSpinBox* vertical() const { return vertical_; }

  void aceptar();

 private:
  const dibujo::escena& scene_;
  QSpinBox* horizontal_;
  QSpinBox* vertical_;
};

}  // namespace interfaz
