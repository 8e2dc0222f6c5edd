// The external editor on the program or goal file, run without blocking the window. The command is
// the `editor` setting split into words, or, when that is empty, the platform's own way to edit a
// text file; the file's path is passed as one more argument, never through a shell, so that no path
// (quotes, `$(...)`, blanks) can run anything else. Many desktop launchers hand the file to an editor
// and end at once, so besides the editor's end every save of the file is reported too.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace interfaz {

struct orden_editor {
  QString programa;
  QStringList argumentos;
};

// The command that edits `ruta`: `mi_editor` split into words, followed by the path; when `mi_editor`
// is empty, under Windows notepad, under macOS `open -W -t` (the default text editor, waited for),
// elsewhere $VISUAL or $EDITOR in a terminal emulator (x-terminal-emulator, else xterm) when one is
// set, else xdg-open (the desktop's "open with" for the file).
orden_editor orden_para(const QString& mi_editor, const QString& ruta,
                        const QProcessEnvironment& entorno = QProcessEnvironment::systemEnvironment());

// One editing of one file at a time. `al_cambiar` runs after the editor ended well and after every
// save of the file (several saves in a row count once); `al_fallar` gets the message when the editor
// cannot start or ends with a non-zero status. Neither runs while a modal dialog is open: they wait
// for it to close.
class sesion_editor : public QObject {
 public:
  sesion_editor(std::function<void(const QString& ruta)> al_cambiar,
                std::function<void(const QString& mensaje)> al_fallar);
  ~sesion_editor() override;

  // Starts editing `ruta` with `mi_editor` (see orden_para); the file edited before is no longer
  // watched, and an editor still open on it is left to the user. False, after al_fallar, when the
  // editor could not start.
  bool editar(const QString& mi_editor, const QString& ruta);

  // Whether the editor is still running.
  bool abierta() const { return proceso_ != nullptr && proceso_->state() != QProcess::NotRunning; }

 private:
  void terminado(int estado, QProcess::ExitStatus como);
  void avisar(std::function<void()> aviso);
  void vigilar();
  void soltar();

  std::function<void(const QString&)> al_cambiar_;
  std::function<void(const QString&)> al_fallar_;
  // The editor's process; never destroyed while it runs, which would end the user's editing.
  QProcess* proceso_ = nullptr;
  QFileSystemWatcher vigia_;
  QTimer calma_;  // gathers a burst of saves into one report
  QString ruta_;
  QString nombre_;  // the command as the user knows it, for the messages
};

}  // namespace interfaz
