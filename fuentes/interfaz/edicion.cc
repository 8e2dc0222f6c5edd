#include "interfaz/edicion.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStyle>

#include <algorithm>
#include <optional>

#include "configuracion/informacion_general.h"
#include "dibujo/texto.h"
#include "dibujo/zona_dibujo.h"
#include "interfaz/fichero_texto.h"
#include "interfaz/informar.h"
#include "interfaz/myapp.h"
#include "interfaz/textos_valores.h"

namespace interfaz {

namespace {

// A text editor of its fixed-width font, at least `columnas` by `lineas`; it would be large enough
// for the whole lines of `contenido` (up to 120 columns and 2.5 times the lines), which the dialog's
// first size gives it.
constexpr const char* tamano_deseado = "tamano_deseado";

QPlainTextEdit* editor(const QString& contenido, int columnas, int lineas, QWidget* padre) {
  const int minimo_columnas = columnas, minimo_lineas = lineas;
  auto* e = new QPlainTextEdit(padre);
  e->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  e->setLineWrapMode(QPlainTextEdit::NoWrap);
  e->setPlainText(contenido);
  e->document()->setModified(false);
  const QStringList filas = contenido.split(QLatin1Char('\n'));
  qsizetype ancho = 0;
  for (const QString& fila : filas) ancho = std::max(ancho, fila.size());
  columnas = std::clamp(static_cast<int>(ancho) + 2, columnas, 120);
  lineas = std::clamp(static_cast<int>(filas.size()) + 1, lineas, lineas * 5 / 2);
  const QFontMetrics medida(e->font());
  // Room for the frame, the document's margins and a scroll bar.
  const int margen = 2 * (e->frameWidth() + static_cast<int>(e->document()->documentMargin())) + 4 +
                     e->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const auto tamano = [&](int c, int l) {
    return QSize(medida.horizontalAdvance(QLatin1Char('m')) * c + margen, medida.lineSpacing() * l + margen);
  };
  e->setMinimumSize(tamano(minimo_columnas, minimo_lineas));
  e->setProperty(tamano_deseado, tamano(columnas, lineas));
  return e;
}

// How much larger than its minimum an editor wants to be.
QSize crecer(const QPlainTextEdit* e) { return e->property(tamano_deseado).toSize() - e->minimumSize(); }

// The size the user last gave the dialog in this run: it opens so again.
QSize& tamano_recordado() {
  static QSize tamano;
  return tamano;
}

QLabel* etiqueta(std::string_view clave, const std::string& ruta, QWidget* padre) {
  return new QLabel(dibujo::texto(clave) + QStringLiteral(" : ") + sin_directorios(ruta), padre);
}

}  // namespace

std::unique_ptr<edicion> edicion::abrir(myapp& app, configuracion::informacion_general& infoG) {
  contenido textos[2];
  const std::string* rutas[2] = {&infoG.programa, &infoG.objetivo};
  for (int i = 0; i < 2; ++i) {
    const QString ruta = QString::fromStdString(*rutas[i]);
    const std::optional<QByteArray> datos = leer_fichero(ruta);
    if (!datos) {
      informar(&app, dibujo::texto("error_nombre_fichero", {*rutas[i]}));
      return nullptr;
    }
    // Files that are not valid UTF-8 are taken as ISO-8859-1, the encoding of older files.
    QStringDecoder utf8(QStringDecoder::Utf8);
    textos[i].texto = utf8(*datos);
    if (utf8.hasError()) {
      textos[i].texto = QString::fromLatin1(*datos);
      textos[i].utf8 = false;
    }
  }
  return std::unique_ptr<edicion>(new edicion(app, infoG, textos[0], textos[1]));
}

edicion::edicion(myapp& app, configuracion::informacion_general& infoG, const contenido& programa,
                 const contenido& objetivo)
    : dialogo(&app, "edicion"),
      app_(app),
      infoG_(infoG),
      programa_(editor(programa.texto, 45, 12, this)),
      objetivo_(editor(objetivo.texto, 45, 3, this)),
      programa_utf8_(programa.utf8),
      objetivo_utf8_(objetivo.utf8) {
  add_item(etiqueta("programa", infoG.programa, this));
  add_item(programa_);
  add_item(etiqueta("objetivo", infoG.objetivo, this));
  add_item(objetivo_);
  add_button("completar", [this] { completar(false); });
  add_button("iniciar", [this] { completar(true); });
  add_button("cancelar", [this] { reject(); });
  // Unlike the other dialogs it can be made larger, to see long lines.
  layout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
  const QSize pantalla = screen()->availableGeometry().size() * 9 / 10;
  const QSize crece(std::max(crecer(programa_).width(), crecer(objetivo_).width()),
                    crecer(programa_).height() + crecer(objetivo_).height());
  resize((tamano_recordado().isValid() ? tamano_recordado() : sizeHint() + crece).boundedTo(pantalla));
}

void edicion::hideEvent(QHideEvent* event) {
  tamano_recordado() = size();
  dialogo::hideEvent(event);
}

bool edicion::salvar(QPlainTextEdit& editor, bool utf8, const std::string& ruta) {
  // Returning early keeps an untouched file byte for byte, including line endings that the
  // editor's text does not preserve.
  if (!editor.document()->isModified()) return true;
  // A text that ISO-8859-1 cannot hold is written in UTF-8 rather than losing characters.
  const QString contenido = editor.toPlainText();
  QByteArray datos;
  if (!utf8) {
    QStringEncoder latin1(QStringEncoder::Latin1);
    datos = latin1(contenido);
    // A euro sign, for example, is not in ISO-8859-1: hasError turns true and the next step
    // encodes the whole text again as UTF-8.
    utf8 = latin1.hasError();
  }
  if (utf8) datos = contenido.toUtf8();
  if (auto error = escribir_fichero(QString::fromStdString(ruta), datos)) {
    informar(this, *error);
    return false;
  }
  editor.document()->setModified(false);
  return true;
}

// Each step runs only if the one before succeeded, and any failure leaves the dialog open with its
// texts. The files must be saved before reconstruir. If the goal fails to save, the program is
// already on disk with its flag cleared, so a second try writes only the goal unless the program
// is edited again.
void edicion::completar(bool solo_raiz) {
  if (!salvar(*programa_, programa_utf8_, infoG_.programa)) return;
  if (!salvar(*objetivo_, objetivo_utf8_, infoG_.objetivo)) return;
  if (!app_.reconstruir(solo_raiz)) return;
  accept();
}

}  // namespace interfaz
