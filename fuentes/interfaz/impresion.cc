// Printing: the page-count dialog, the platform's print dialog, and the tiled pages on Qt's printer.
#include "interfaz/impresion.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

#include "dibujo/lienzo.h"
#include "dibujo/qpainter_target.h"
#include "dibujo/texto.h"
#include "escena/medida_texto.h"
#include "escena/render.h"
#include "interfaz/informar.h"
#include "interfaz/myapp.h"

namespace interfaz {
namespace {

// The limit holds for each direction, so the largest job is 100 x 100 = 10000 pages.
constexpr int most_pages = 100;

// The painter applies the transformations to a point in the reverse order of the calls: the tile's
// corner goes to the origin, then the scale, then the move to the target. With tile.x 500, scale 2
// and target_x 100, a scene x of 510 becomes 10, then 20, then 120. The clip is set before them
// and so is measured in printer dots. One painter serves all the pages, hence the save and
// restore.
void print_page(QPainter& painter, const escena::escena& scene, const tile_page& page) {
  painter.save();
  // Only the page's own tile: the neighbouring tiles have pages of their own.
  painter.setClipRect(QRectF(page.target_x, page.target_y, page.tile.w * page.scale, page.tile.h * page.scale));
  painter.translate(page.target_x, page.target_y);
  painter.scale(page.scale, page.scale);
  painter.translate(-page.tile.x, -page.tile.y);
  dibujo::qpainter_target target(painter);
  escena::render(scene, target, page.tile);
  painter.restore();
}

QSpinBox* page_count(QWidget* padre) {
  auto* campo = new QSpinBox(padre);
  campo->setRange(1, most_pages);
  campo->setValue(1);
  return campo;
}

}  // namespace

// Canvas pixels per point times 72 points per inch gives the canvas resolution. The page is
// measured as the full paper, margins included, which agrees with the full-page mode
// imprimir_mosaico sets before calling this.
print_geometry geometry_of(const QPrinter& printer) {
  const double dpi = printer.resolution();
  const QRect page = printer.pageLayout().fullRectPixels(printer.resolution());
  const double canvas_dpi = escena::pixels_per_point * 72.0;
  return {canvas_dpi, canvas_dpi, dpi, dpi, static_cast<double>(page.width()), static_cast<double>(page.height())};
}

std::optional<QString> imprimir_mosaico(QPrinter& printer, const escena::escena& scene, int across, int down) {
  printer.setFullPage(true);  // dots count from the paper's corner, where the margins are measured
  scene.make_all();           // the pages hold every node, drawn in order
  // A scene without bounds is tiled as an empty rectangle at the origin.
  const std::vector<tile_page> pages =
      tile_pages(scene.bounds().value_or(escena::rect{}), across, down, geometry_of(printer));
  QPainter painter;
  // When the output goes to a file, the error names that file instead of the printer.
  const QString device = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  const QString failed = dibujo::texto("error_impresion", {device.toStdString()});
  if (!painter.begin(&printer)) return failed;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Starting the painter already opens the first page; asking for a new one there would put a
    // blank sheet in front.
    if (i > 0 && !printer.newPage()) {
      painter.end();
      return failed;
    }
    print_page(painter, scene, pages[i]);
  }
  // The job is closed by hand, not by the destructor, because a failure at this last step has to
  // be reported too.
  if (!painter.end()) return failed;
  return std::nullopt;
}

numero_de_paginas::numero_de_paginas(QWidget* ventana, const escena::escena& scene)
    : dialogo(ventana, "numero_de_paginas"),
      scene_(scene),
      horizontal_(page_count(this)),
      vertical_(page_count(this)) {
  auto* rejilla = new QGridLayout;
  rejilla->addWidget(new QLabel(dibujo::texto("horizontal"), this), 0, 0);
  rejilla->addWidget(horizontal_, 0, 1);
  rejilla->addWidget(new QLabel(dibujo::texto("vertical"), this), 1, 0);
  rejilla->addWidget(vertical_, 1, 1);
  add_item(rejilla);
  add_button(
      "aceptar", [this] { aceptar(); }, true);
  add_button("cancelar", [this] { reject(); });
}

void numero_de_paginas::aceptar() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog eleccion(&printer, this);
  // Cancelling the printer's dialog cancels the printing, not only the choice of printer.
  if (eleccion.exec() != QDialog::Accepted) {
    reject();
    return;
  }
  if (auto error = imprimir_mosaico(printer, scene_, horizontal_->value(), vertical_->value())) {
    informar(this, *error);
    return;
  }
  accept();
}

void imprimir(myapp& app) {
  if (!app.activacion()) return;
  // The window hands its canvas out as a plain QWidget; the object is the dibujo::lienzo made in
  // its constructor, so the cast recovers it.
  numero_de_paginas(&app, qobject_cast<dibujo::lienzo*>(app.lienzoArbol())->scene()).exec();
}

}  // namespace interfaz
