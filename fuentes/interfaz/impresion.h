// Printing the drawing: tiled over pages across and down on a printer chosen in the platform's print
// dialog (Qt's printing, on every platform: a printer, or a PDF file, picked by the user).
#pragma once

#include <QString>

#include <optional>

#include "interfaz/dialogo.h"
#include "interfaz/tiling.h"

class QPrinter;
class QSpinBox;

namespace escena {
class escena;
}  // namespace escena

namespace interfaz {

class myapp;

// Print: the page-count dialog on the main window's drawing; nothing while `activacion` is off.
void imprimir(myapp& app);

// The tiled form's geometry on `printer`: its resolution and full page, and the canvas's own
// resolution (a canvas pixel is 1/96 inch), so that a tile at natural size prints as large as the
// drawing is meant to be.
print_geometry geometry_of(const QPrinter& printer);

// Prints the drawing on `printer` in `across` x `down` pages, each clipped to its own tile; the
// message, in the user's language, when the print job could not be started or finished.
std::optional<QString> imprimir_mosaico(QPrinter& printer, const escena::escena& scene, int across, int down);

// The page-count dialog of the tiled form: pages across and down, 1 to 100 each (no page count of
// 0: it would cut the drawing into nothing). `aceptar` asks for a printer and prints; a cancelled
// print dialog closes it too, a failed job leaves it open.
class numero_de_paginas : public dialogo {
 public:
  numero_de_paginas(QWidget* ventana, const escena::escena& scene);

  QSpinBox* horizontal() const { return horizontal_; }
  QSpinBox* vertical() const { return vertical_; }

  void aceptar();

 private:
  const escena::escena& scene_;
  QSpinBox* horizontal_;
  QSpinBox* vertical_;
};

}  // namespace interfaz
