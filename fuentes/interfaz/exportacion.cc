// The Export dialog and the export file.
#include "interfaz/exportacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <array>

#include "dibujo/lienzo.h"
#include "dibujo/texto.h"
#include "escena/exportar_arbol.h"
#include "escena/mensaje_exportacion.h"
#include "interfaz/confirmar.h"
#include "interfaz/elegir_fichero.h"
#include "interfaz/informar.h"
#include "interfaz/myapp.h"

namespace interfaz {
namespace {

#ifdef _WIN32
// Windows paths may mix both separators, so either one ends a folder name.
constexpr std::string_view separators = "/\\";
#else
constexpr std::string_view separators = "/";
#endif

// The folder of the last file exported in this run; empty before the first.
QString& ultima_carpeta() {
  // Shared by carpeta_exportacion, which reads it, and exportar_dibujo::aceptar, which sets it
  // after a successful export.
  static QString carpeta;
  return carpeta;
}

// The formats in the order the dialog lists them, with their extension, the key of their label and
// their name in the file chooser (two share ".tex").
struct formato_listado {
  escena::export_format formato;
  const char* extension;
  const char* clave;
  const char* nombre;
};
// Positions here double as combo box indices and as positions in the chooser's filter list, so the
// three must keep the same order.
constexpr std::array<formato_listado, 6> formatos{{
    {escena::export_format::eps, "eps", "formato_eps", "EPS"},
    {escena::export_format::pdf, "pdf", "formato_pdf", "PDF"},
    {escena::export_format::svg, "svg", "formato_svg", "SVG"},
    {escena::export_format::png, "png", "formato_png", "PNG"},
    {escena::export_format::tikz, "tex", "formato_tikz", "TikZ"},
    {escena::export_format::beamer, "tex", "formato_beamer", "Beamer"},
}};

const formato_listado& listado(escena::export_format formato) {
  for (const formato_listado& f : formatos)
    if (f.formato == formato) return f;
  // A format absent from the table is treated as the first entry, EPS.
  return formatos[0];
}

// The file chooser's filter of a format, "EPS (*.eps)".
QString filtro(const formato_listado& f) {
  return QString::fromLatin1(f.nombre) + QStringLiteral(" (*.") + QString::fromLatin1(f.extension) +
         QLatin1Char(')');
}

// `nombre` with the extension of `f`: replacing one of the formats', or else appended.
QString con_extension(QString nombre, const formato_listado& f) {
  // With PDF chosen, "dib.eps" is cut at its last dot and becomes "dib.pdf", while a plain "dib"
  // just gains ".pdf".
  if (escena::format_of(nombre.toStdString()))
    nombre.truncate(static_cast<int>(nombre.lastIndexOf(QLatin1Char('.'))));
  return nombre + QLatin1Char('.') + QString::fromLatin1(f.extension);
}

}  // namespace

// Proposes a file name from the program's: "/a/fam.pl" with folder "/docs" gives "/docs/fam.eps".
// An empty folder gives the bare "fam.eps".
std::string nombre_exportacion(std::string_view programa, std::string_view carpeta) {
  const std::size_t slash = programa.find_last_of(separators);
  std::string_view nombre = slash == std::string_view::npos ? programa : programa.substr(slash + 1);
  // Searched only after the folders are removed, so a dot in a folder name, as in "/v1.2/fam",
  // cuts nothing.
  const std::size_t dot = nombre.rfind('.');
  if (dot != std::string_view::npos) nombre = nombre.substr(0, dot);
  std::string ruta(carpeta);
  if (!ruta.empty() && separators.find(ruta.back()) == std::string_view::npos) ruta += '/';
  return ruta + std::string(nombre) + ".eps";
}

QString carpeta_exportacion() {
  // Checked again on each call, since the folder may have been removed since the last export. The
  // documents folder comes next, then the home folder.
  if (!ultima_carpeta().isEmpty() && QFileInfo(ultima_carpeta()).isDir()) return ultima_carpeta();
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documentos.isEmpty() && QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
}

QString mensaje_exportacion(const std::string& fichero, const escena::export_error& error) {
  return QString::fromStdString(escena::mensaje_exportacion(fichero, error));
}

exportar_dibujo::exportar_dibujo(QWidget* ventana, const std::string& programa, const escena::escena& scene,
                                 const escena::recorrido<escena::informacion_arbol>& nodes,
                                 const configuracion::informacion_colores& colores)
    : dialogo(ventana, "exportar_dibujo"),
      scene_(scene),
      nodes_(nodes),
      colores_(colores),
      nombre_(new QLineEdit(
          QString::fromStdString(nombre_exportacion(programa, carpeta_exportacion().toStdString())), this)),
      formato_(new QComboBox(this)),
      ajustado_(new QCheckBox(dibujo::texto("exportar_ajustado"), this)),
      fragmento_(new QCheckBox(dibujo::texto("exportar_fragmento"), this)),
      por_exito_(new QCheckBox(dibujo::texto("exportar_por_exito"), this)) {
  nombre_->setMinimumWidth(nombre_->fontMetrics().horizontalAdvance(QLatin1Char('m')) * 40);
  // Adds the labels in table order, which lets elegido and seguir_nombre convert between index and
  // format directly.
  for (const formato_listado& f : formatos) formato_->addItem(dibujo::texto(f.clave));
  seguir_nombre();
  auto* explorar_boton = new QPushButton(dibujo::texto("explorar"), this);
  // Keeps Return on the accept button even when this one has the focus.
  explorar_boton->setAutoDefault(false);
  auto* rejilla = new QGridLayout;
  rejilla->addWidget(new QLabel(dibujo::texto("nombre_del_fichero"), this), 0, 0);
  rejilla->addWidget(nombre_, 0, 1);
  rejilla->addWidget(explorar_boton, 0, 2);
  rejilla->addWidget(new QLabel(dibujo::texto("formato"), this), 1, 0);
  rejilla->addWidget(formato_, 1, 1, 1, 2);
  rejilla->addWidget(ajustado_, 2, 1, 1, 2);
  rejilla->addWidget(fragmento_, 3, 1, 1, 2);
  rejilla->addWidget(por_exito_, 4, 1, 1, 2);
  add_item(rejilla);
  ofrecer_opciones();
  add_button(
      "aceptar", [this] { aceptar(); }, true);
  add_button("cancelar", [this] { reject(); });
  connect(explorar_boton, &QPushButton::clicked, this, [this] { explorar(); });
  // textEdited and activated fire only on user action, not on setText or setCurrentIndex. Name and
  // format can therefore update each other without setting off a chain of signals.
  connect(nombre_, &QLineEdit::textEdited, this, [this] { seguir_nombre(); });
  connect(formato_, &QComboBox::activated, this, [this] { seguir_formato(); });
}

escena::export_format exportar_dibujo::elegido() const {
  // An empty selection has index -1, which is raised to 0 and so reads as EPS.
  return formatos[static_cast<std::size_t>(std::max(0, formato_->currentIndex()))].formato;
}

// A name ending in ".tex" keeps beamer when beamer is chosen: both LaTeX formats write it.
void exportar_dibujo::seguir_nombre() {
  const auto formato = escena::format_of(nombre_->text().toStdString());
  // Compares extensions, not formats. With EPS chosen, typing "a.svg" finds a different extension
  // and selects index 2, the entry's distance from the start of the table.
  if (formato && std::string_view(listado(*formato).extension) != listado(elegido()).extension)
    formato_->setCurrentIndex(static_cast<int>(&listado(*formato) - formatos.data()));
  ofrecer_opciones();
}

// The reverse of seguir_nombre: here the format leads and the name's extension is rewritten to
// match.
void exportar_dibujo::seguir_formato() {
  nombre_->setText(con_extension(nombre_->text(), listado(elegido())));
  ofrecer_opciones();
}

// Called at the end of both seguir_nombre and seguir_formato, so the options follow whichever of
// name and format changed last.
void exportar_dibujo::ofrecer_opciones() {
  const escena::export_format f = elegido();
  ajustado_->setEnabled(f == escena::export_format::eps || f == escena::export_format::pdf);
  fragmento_->setEnabled(f == escena::export_format::tikz);
  por_exito_->setEnabled(f == escena::export_format::beamer);
}

void exportar_dibujo::explorar() {
  QStringList filtros;
  for (const formato_listado& f : formatos) filtros << filtro(f);
  // Goes in as the filter to preselect and comes back as the one in force when the user accepted.
  QString filtro_elegido = filtro(listado(elegido()));
  const QString ruta = elegir_fichero(this, eleccion_fichero::guardar, dibujo::texto("explorar"), nombre_->text(),
                                      filtros.join(QStringLiteral(";;")), &filtro_elegido);
  if (ruta.isEmpty()) return;
  nombre_->setText(ruta);
  // A name picked without one of the formats' extensions takes the filter's; one with the filter's
  // extension takes the filter's format (TikZ and beamer share theirs).
  const int indice = static_cast<int>(filtros.indexOf(filtro_elegido));
  const auto formato = escena::format_of(ruta.toStdString());
  // Picking "a.tex" under the Beamer filter selects index 5, and seguir_nombre then leaves it
  // alone. Picking "a.svg" under the EPS filter fails this test, so seguir_nombre switches to SVG.
  // An unknown filter gives -1 and changes nothing here.
  if (indice >= 0 && (!formato || std::string_view(listado(*formato).extension) ==
                                      formatos[static_cast<std::size_t>(indice)].extension)) {
    formato_->setCurrentIndex(indice);
    if (!formato) seguir_formato();
  }
  seguir_nombre();
  elegido_en_explorador_ = nombre_->text();
}

void exportar_dibujo::aceptar() {
  // The name's extension has the last word; a name without one of the formats' takes the format's.
  if (escena::format_of(nombre_->text().toStdString())) seguir_nombre();
  else seguir_formato();
  // Read only now because seguir_formato may just have added an extension; the check and the write
  // below must use the final name.
  const QString nombre = nombre_->text();
  // Any name other than the one the chooser left in the field must pass puede_escribirse; a
  // refusal keeps the dialog open.
  if (nombre != elegido_en_explorador_ && !puede_escribirse(this, nombre)) return;
  const std::string fichero = nombre.toStdString();
  escena::export_options opciones;
  opciones.tight = ajustado_->isChecked();
  opciones.snippet = fragmento_->isChecked();
  opciones.per_success = por_exito_->isChecked();
  // Depends on per_success, so that option has to be set first.
  opciones.newest = escena::newest_colour(colores_, opciones.per_success);
  opciones.nodes = &nodes_;
  if (auto error = escena::write_drawing(scene_, fichero, elegido(), opciones)) {
    // Qualified because lookup through the escena argument could also bring in the escena function
    // of the same name, which takes the same arguments.
    informar(this, interfaz::mensaje_exportacion(fichero, *error));
    return;
  }
  // Recorded only after a successful write, so a failed export does not change the folder proposed
  // next time. The absolute path keeps it valid if the name was relative.
  ultima_carpeta() = QFileInfo(nombre).absolutePath();
  accept();
}

// Does nothing until activacion() is true, which consultar::completar sets after a successful
// build. exec() blocks until the dialog closes.
void exportar(myapp& app) {
  if (!app.activacion()) return;
  // The cast yields null for any other type, so lienzoArbol() must return a dibujo::lienzo.
  const auto& canvas = *qobject_cast<dibujo::lienzo*>(app.lienzoArbol());
  exportar_dibujo(&app, app.infoG().programa, canvas.scene(), app.recArbol(), app.infoCol()).exec();
}

}  // namespace interfaz
