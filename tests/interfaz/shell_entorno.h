// What the tests of the main window and dialogs share: a scratch working directory holding the example
// files, a start-up file and a language file (set up before the language table is first used), a
// window built in it, and an answerer for the modal boxes and dialogs the commands open.
#pragma once

#include <QDir>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "interfaz/myapp.h"

namespace shell_test {

// The scratch working directory of the whole run.
const QDir& trabajo();

// Writes a file under the working directory (folders created as needed); returns its path.
QString escribir(const QString& relativa, const QByteArray& contenido);
QByteArray leer(const QString& ruta);

// The example program's tree at the start-up settings: its size and depth.
inline constexpr int nodos_ejemplo = 7;
inline constexpr int profundidad_ejemplo = 4;

// Answers each modal widget that opens while it lives: the next queued action gets it, otherwise a
// message box is closed and its text kept, and any other dialog is cancelled. Actions run from the
// event loop, so a dialog they open in turn is answered as well.
class modales {
 public:
  modales();
  ~modales();

  void luego(std::function<void(QWidget*)> accion) { acciones_.push_back(std::move(accion)); }

  const QStringList& mensajes() const { return mensajes_; }
  // The titles of the dialogs that were cancelled because no action was queued for them.
  const QStringList& sin_respuesta() const { return sin_respuesta_; }

 private:
  void vigilar();

  std::deque<std::function<void(QWidget*)>> acciones_;
  QStringList mensajes_;
  QStringList sin_respuesta_;
  std::deque<QPointer<QWidget>> atendidos_;
  struct reloj;
  std::unique_ptr<reloj> reloj_;
};

// Fresh copies of the example files in the working directory.
void copiar_ejemplos();

// A started main window on fresh copies of the example files (ejemplos/programa.pl, objetivo.pl).
std::unique_ptr<interfaz::myapp> ventana_arrancada();

// Runs the event loop until `condicion` holds or `milisegundos` have passed; whether it holds.
bool esperar(const std::function<bool()>& condicion, int milisegundos = 10000);

// Presses a key on the canvas.
void pulsar(interfaz::myapp& app, int tecla, const QString& texto = {},
            Qt::KeyboardModifiers modificadores = Qt::NoModifier);

}  // namespace shell_test
