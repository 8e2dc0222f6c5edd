#include "shell_entorno.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <map>

#include "configuracion/idioma.h"
#include "interfaz/aplicacion.h"

namespace shell_test {

namespace {

QTemporaryDir* directorio = nullptr;

// A language file that restates the defaults except for a few texts, so that the tests can tell
// a text of the file from a default.
QByteArray fichero_idioma() {
  const std::map<std::string_view, std::string> cambios = {
      {"nivel", "Depth (-+)"}, {"detalles", "Details (*)"}, {"ac_fecha", "January 2002"}};
  QByteArray salida;
  for (const configuracion::text_entry& entrada : configuracion::default_texts()) {
    const auto cambio = cambios.find(entrada.clave);
    const std::string texto = cambio != cambios.end() ? cambio->second : std::string(entrada.texto);
    std::string citado;
    for (const char c : texto) {
      if (c == '\'') citado += "''";
      else if (c == '\\') citado += "\\\\";
      else if (c == '\n') citado += "\\n";
      else citado += c;
    }
    salida += QByteArray::fromStdString(std::string(entrada.clave) + "('" + citado + "').\n");
  }
  return salida;
}

}  // namespace

// The path is fixed at the first call, so `directorio` must be set before anything asks for it.
const QDir& trabajo() {
  static const QDir dir(directorio->path());
  return dir;
}

QString escribir(const QString& relativa, const QByteArray& contenido) {
  const QString ruta = trabajo().filePath(relativa);
  QDir().mkpath(QFileInfo(ruta).path());
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::WriteOnly) || fichero.write(contenido) != contenido.size())
    ADD_FAILURE() << "cannot write " << ruta.toStdString();
  return ruta;
}

QByteArray leer(const QString& ruta) {
  QFile fichero(ruta);
  return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

// Holding the timer here keeps QTimer out of the header; the destructor is defaulted below this
// type because unique_ptr needs it complete.
struct modales::reloj {
  QTimer timer;
};

modales::modales() : reloj_(std::make_unique<reloj>()) {
  QObject::connect(&reloj_->timer, &QTimer::timeout, [this] { vigilar(); });
  reloj_->timer.start(10);
}

modales::~modales() = default;

void modales::vigilar() {
  QWidget* activo = QApplication::activeModalWidget();
  if (activo == nullptr) return;
  // A widget stays active over several 10 ms ticks, and this list gives it one answer only.
  // QPointer turns null when a widget dies, so a later box at the same address still counts as
  // new.
  for (const QPointer<QWidget>& visto : atendidos_)
    if (visto == activo) return;
  atendidos_.emplace_back(activo);
  QPointer<QWidget> widget(activo);
  std::function<void(QWidget*)> accion;
  // Queued actions win even over message boxes, so they must be queued in the order the widgets
  // will open.
  if (!acciones_.empty()) {
    accion = std::move(acciones_.front());
    acciones_.pop_front();
  } else if (auto* caja = qobject_cast<QMessageBox*>(activo)) {
    mensajes_.append(caja->text());
    accion = [](QWidget* w) { static_cast<QDialog*>(w)->accept(); };
  } else {
    sin_respuesta_.append(activo->windowTitle());
    accion = [](QWidget* w) {
      if (auto* dialogo = qobject_cast<QDialog*>(w)) dialogo->reject();
    };
  }
  // Run from the event loop, not from this timer's slot, so that a box the action opens in turn is
  // seen by the next tick.
  QTimer::singleShot(0, [widget, accion = std::move(accion)] {
    // The widget may have been destroyed between the tick and this call; the action is then
    // dropped.
    if (widget) accion(widget);
  });
}

void copiar_ejemplos() {
  for (const char* nombre : {"ejemplos/programa.pl", "ejemplos/objetivo.pl"}) {
    QFile original(QStringLiteral(ARBOLEX_SOURCE_DIR "/") + nombre);
    EXPECT_TRUE(original.open(QIODevice::ReadOnly));
    escribir(nombre, original.readAll());
  }
}

std::unique_ptr<interfaz::myapp> ventana_arrancada() {
  copiar_ejemplos();
  auto app = std::make_unique<interfaz::myapp>();
  // Lives only until the window is returned, so a test's own answerer does not compete with it.
  modales respuestas;
  EXPECT_TRUE(app->arrancar());
  EXPECT_TRUE(respuestas.mensajes().isEmpty()) << respuestas.mensajes().join("|").toStdString();
  return app;
}

bool esperar(const std::function<bool()>& condicion, int milisegundos) {
  QElapsedTimer reloj;
  reloj.start();
  // The condition is tested before the clock, so one that already holds succeeds even with a limit
  // of 0.
  while (!condicion()) {
    if (reloj.elapsed() > milisegundos) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

void pulsar(interfaz::myapp& app, int tecla, const QString& texto, Qt::KeyboardModifiers modificadores) {
  QKeyEvent evento(QEvent::KeyPress, tecla, modificadores, texto);
  QApplication::sendEvent(app.lienzoArbol(), &evento);
}

}  // namespace shell_test

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  interfaz::aplicacion aplicacion(argc, argv);
  QTemporaryDir dir;
  shell_test::directorio = &dir;
  // The user's configuration folder (recent files) is a scratch one too.
  qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
  // And the home folder, where exports are proposed (its Documents folder).
  qputenv("HOME", (dir.path() + "/home").toUtf8());
  QDir().mkpath(dir.path() + "/home/Documents");
  // The language table reads the working directory when it is first used: it must find these.
  shell_test::escribir("arbolex.ini", "idioma(xx).\n");
  shell_test::escribir("lenguaje/xx.lng", shell_test::fichero_idioma());
  QDir::setCurrent(dir.path());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
