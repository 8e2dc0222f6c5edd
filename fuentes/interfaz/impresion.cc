// Printing: the tiled form on Qt's printer, and the lpr form.
#include "interfaz/impresion.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryFile>

#include "dibujo/lienzo.h"
#include "dibujo/qpainter_target.h"
#include "dibujo/texto.h"
#include "escena/exportar_escena.h"
#include "escena/medida_texto.h"
#include "escena/render.h"
#include "interfaz/informar.h"
#include "interfaz/myapp.h"

namespace interfaz {
namespace {

constexpr int most_pages = 100;

// The wait cursor while a command blocks the window.
struct busy_cursor {
  busy_cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~busy_cursor() { QApplication::restoreOverrideCursor(); }
};

void print_page(QPainter& painter, const dibujo::escena& scene, const tile_page& page) {
  painter.save();
  // Only the page's own tile: the neighbouring tiles have pages of their own.
  painter.setClipRect(QRectF(page.target_x, page.target_y, page.tile.w * page.scale, page.tile.h * page.scale));
  painter.translate(page.target_x, page.target_y);
  painter.scale(page.scale, page.scale);
  painter.translate(-page.tile.x, -page.tile.y);
  dibujo::qpainter_target target(painter);
  dibujo::render(scene, target, page.tile);
  painter.restore();
}

QSpinBox* page_count(QWidget* padre) {
  auto* campo = new QSpinBox(padre);
  campo->setRange(1, most_pages);
  campo->setValue(1);
  return campo;
}

}  // namespace

print_geometry geometry_of(const QPrinter& printer) {
  const double dpi = printer.resolution();
  const QRect page = printer.pageLayout().fullRectPixels(printer.resolution());
  const double canvas_dpi = dibujo::pixels_per_point * 72.0;
  return {canvas_dpi, canvas_dpi, dpi, dpi, static_cast<double>(page.width()), static_cast<double>(page.height())};
}

std::optional<std::string> imprimir_mosaico(QPrinter& printer, const dibujo::escena& scene, int across, int down) {
  printer.setFullPage(true);  // dots count from the paper's corner, where the margins are measured
  const std::vector<tile_page> pages =
      tile_pages(scene.bounds().value_or(dibujo::rect{}), across, down, geometry_of(printer));
  QPainter painter;
  const QString device = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  if (!painter.begin(&printer)) return (device + QStringLiteral(": cannot start printing")).toStdString();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !printer.newPage()) {
      painter.end();
      return (device + QStringLiteral(": cannot start a new page")).toStdString();
    }
    print_page(painter, scene, pages[i]);
  }
  if (!painter.end()) return (device + QStringLiteral(": cannot finish printing")).toStdString();
  return std::nullopt;
}

std::optional<std::string> imprimir_lpr(const dibujo::escena& scene) {
  busy_cursor busy;
  auto postscript = dibujo::drawing_file(scene, dibujo::export_format::eps);
  if (auto* error = std::get_if<dibujo::export_error>(&postscript)) return error->why;
  const std::string& contents = std::get<std::string>(postscript);
  // A fresh file that no other process can have named; removed when this function returns.
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/arbolex-XXXXXX.eps"));
  if (!file.open()) return (file.fileTemplate() + QStringLiteral(": ") + file.errorString()).toStdString();
  const auto size = static_cast<qint64>(contents.size());
  if (file.write(contents.data(), size) != size || !file.flush())
    return (file.fileName() + QStringLiteral(": ") + file.errorString()).toStdString();
  file.close();

  QProcess lpr;
  lpr.setProcessChannelMode(QProcess::MergedChannels);
  lpr.start(QStringLiteral("lpr"), {file.fileName()});
  if (!lpr.waitForStarted(-1)) return ("lpr: " + lpr.errorString()).toStdString();
  lpr.waitForFinished(-1);
  if (lpr.exitStatus() == QProcess::NormalExit && lpr.exitCode() == 0) return std::nullopt;
  QString said = QString::fromLocal8Bit(lpr.readAll()).trimmed();
  if (said.isEmpty())
    said = lpr.exitStatus() == QProcess::NormalExit ? QStringLiteral("exit status %1").arg(lpr.exitCode())
                                                     : lpr.errorString();
  return ("lpr: " + said).toStdString();
}

numero_de_paginas::numero_de_paginas(QWidget* ventana, const dibujo::escena& scene)
    : dialogo(ventana, "numero_de_paginas"), scene_(scene), horizontal_(page_count(this)), vertical_(page_count(this)) {
  auto* rejilla = new QGridLayout;
  rejilla->addWidget(new QLabel(texto("horizontal"), this), 0, 0);
  rejilla->addWidget(horizontal_, 0, 1);
  rejilla->addWidget(new QLabel(texto("vertical"), this), 1, 0);
  rejilla->addWidget(vertical_, 1, 1);
  add_item(rejilla);
  add_button("aceptar", [this] { aceptar(); }, true);
  add_button("cancelar", [this] { reject(); });
}

void numero_de_paginas::aceptar() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog eleccion(&printer, this);
  if (eleccion.exec() != QDialog::Accepted) return;
  if (auto error = imprimir_mosaico(printer, scene_, horizontal_->value(), vertical_->value())) {
    informar(this, QString::fromStdString(*error));
    return;
  }
  accept();
}

void imprimir(myapp& app) {
  if (!app.activacion()) return;
  const auto& scene = qobject_cast<dibujo::lienzo*>(app.lienzoArbol())->scene();
  if (QGuiApplication::platformName() == QStringLiteral("windows")) {
    numero_de_paginas(&app, scene).exec();
    return;
  }
  if (auto error = imprimir_lpr(scene)) informar(&app, QString::fromStdString(*error));
}

}  // namespace interfaz
