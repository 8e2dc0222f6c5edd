// The Export dialog and the export file.
#include "interfaz/exportacion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "dibujo/lienzo.h"
#include "dibujo/texto.h"
#include "escena/exportar_escena.h"
#include "interfaz/informar.h"
#include "interfaz/myapp.h"

namespace interfaz {
namespace {

#ifdef _WIN32
constexpr std::string_view separators = "/\\";
#else
constexpr std::string_view separators = "/";
#endif

}  // namespace

std::string nombre_exportacion(std::string_view programa) {
  std::size_t start = programa.find_last_of(separators);
  start = start == std::string_view::npos ? 0 : start + 1;
  std::size_t dot = programa.rfind('.');
  if (dot == std::string_view::npos || dot < start) return std::string(programa) + ".eps";
  return std::string(programa.substr(0, dot + 1)) + "eps";
}

std::optional<std::string> exportar2(const dibujo::escena& scene, const std::string& fichero) {
  auto error = dibujo::write_drawing(scene, fichero, dibujo::format_of(fichero).value_or(dibujo::export_format::eps));
  if (!error) return std::nullopt;
  return fichero + ": " + error->why;
}

guardar_en_postscript::guardar_en_postscript(QWidget* ventana, const std::string& programa,
                                             const dibujo::escena& scene)
    : dialogo(ventana, "guardar_en_postscript"),
      scene_(scene),
      nombre_(new QLineEdit(QString::fromStdString(nombre_exportacion(programa)), this)) {
  nombre_->setMinimumWidth(nombre_->fontMetrics().horizontalAdvance(QLatin1Char('m')) * 40);
  auto* fila = new QHBoxLayout;
  fila->addWidget(new QLabel(texto("nombre_del_fichero"), this));
  fila->addWidget(nombre_);
  add_item(fila);
  add_button("aceptar", [this] { aceptar(); }, true);
  add_button("cancelar", [this] { reject(); });
}

void guardar_en_postscript::aceptar() {
  if (auto error = exportar2(scene_, nombre_->text().toStdString())) {
    informar(this, QString::fromStdString(*error));
    return;
  }
  accept();
}

void exportar(myapp& app) {
  if (!app.activacion()) return;
  const auto& canvas = *qobject_cast<dibujo::lienzo*>(app.lienzoArbol());
  guardar_en_postscript(&app, app.infoG().programa, canvas.scene()).exec();
}

}  // namespace interfaz
