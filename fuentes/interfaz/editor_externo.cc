#include "interfaz/editor_externo.h"

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include "configuracion/arbolex_ini.h"
#include "configuracion/data_paths.h"
#include "dibujo/texto.h"

namespace interfaz {

namespace {

// The message of a failed editor, with the way to choose another one.
QString con_ayuda(const QString& mensaje) {
  // The start-up file in force, where an editor entry takes effect; else the user's own.
  const configuracion::data_lookup en_uso = configuracion::buscar_dato(configuracion::startup_file_name);
  const std::filesystem::path propio = configuracion::fichero_inicio_escribible();
  const std::string ini = en_uso.found || propio.empty() ? en_uso.file.string() : propio.string();
  return mensaje + QStringLiteral("\n\n") + dibujo::texto("ayuda_editor", {ini});
}

orden_editor por_defecto(const QString& ruta, const QProcessEnvironment& entorno) {
#if defined(_WIN32)
  (void)entorno;
  return orden_editor{QStringLiteral("notepad"), {ruta}};
#elif defined(__APPLE__)
  (void)entorno;
  return orden_editor{QStringLiteral("open"), {QStringLiteral("-W"), QStringLiteral("-t"), ruta}};
#else
  // A terminal editor needs a terminal: the desktop may have started the program without one.
  for (const char* variable : {"VISUAL", "EDITOR"}) {
    const QStringList editor = QProcess::splitCommand(entorno.value(QString::fromLatin1(variable)));
    if (editor.isEmpty()) continue;
    const QStringList ruta_busqueda =
        entorno.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char* terminal : {"x-terminal-emulator", "xterm"}) {
      const QString encontrado = QStandardPaths::findExecutable(QString::fromLatin1(terminal), ruta_busqueda);
      if (!encontrado.isEmpty())
        return orden_editor{encontrado, QStringList{QStringLiteral("-e")} + editor + QStringList{ruta}};
    }
  }
  return orden_editor{QStringLiteral("xdg-open"), {ruta}};
#endif
}

}  // namespace

orden_editor orden_para(const QString& mi_editor, const QString& ruta, const QProcessEnvironment& entorno) {
  QStringList palabras = QProcess::splitCommand(mi_editor);
  if (palabras.isEmpty()) return por_defecto(ruta, entorno);
  const QString programa = palabras.takeFirst();
  return orden_editor{programa, palabras << ruta};
}

sesion_editor::sesion_editor(std::function<void(const QString&)> al_cambiar,
                             std::function<void(const QString&)> al_fallar)
    : al_cambiar_(std::move(al_cambiar)), al_fallar_(std::move(al_fallar)) {
  calma_.setSingleShot(true);
  calma_.setInterval(300);
  connect(&calma_, &QTimer::timeout, this, [this] { avisar([this] { al_cambiar_(ruta_); }); });
  connect(&vigia_, &QFileSystemWatcher::fileChanged, this, [this] {
    vigilar();  // an editor that saves by renaming a new file over the old one ends the watch
    calma_.start();
  });
}

sesion_editor::~sesion_editor() { soltar(); }

// Leaves the editor running on its own: it is deleted when it ends, and reports nothing.
void sesion_editor::soltar() {
  if (proceso_ == nullptr) return;
  proceso_->disconnect(this);
  if (proceso_->state() == QProcess::NotRunning) delete proceso_;
  proceso_ = nullptr;
}

bool sesion_editor::editar(const QString& mi_editor, const QString& ruta) {
  soltar();
  if (!vigia_.files().isEmpty()) vigia_.removePaths(vigia_.files());
  calma_.stop();
  ruta_ = ruta;
  const orden_editor orden = orden_para(mi_editor, ruta);
  nombre_ = mi_editor.isEmpty() ? orden.programa : mi_editor;

  proceso_ = new QProcess;
  QProcess* proceso = proceso_;
  connect(proceso, &QProcess::finished, proceso, &QObject::deleteLater);
  connect(proceso, &QProcess::finished, this, &sesion_editor::terminado);
  // The editor talks to the user on the terminal the program was started from, if any.
  proceso->setProcessChannelMode(QProcess::ForwardedChannels);
  proceso->setInputChannelMode(QProcess::ForwardedInputChannel);
  // Watched before the editor starts, so that a save made at once is not missed.
  vigilar();
  proceso->start(orden.programa, orden.argumentos);
  if (!proceso->waitForStarted(-1)) {
    delete proceso;
    proceso_ = nullptr;
    if (!vigia_.files().isEmpty()) vigia_.removePaths(vigia_.files());
    avisar([this] { al_fallar_(con_ayuda(dibujo::texto("error_editor_arranque", {nombre_.toStdString()}))); });
    return false;
  }
  return true;
}

void sesion_editor::vigilar() {
  if (QFileInfo::exists(ruta_) && !vigia_.files().contains(ruta_)) vigia_.addPath(ruta_);
}

void sesion_editor::terminado(int estado, QProcess::ExitStatus como) {
  proceso_ = nullptr;  // deleted later by its own signal
  if (como == QProcess::NormalExit && estado == 0) {
    calma_.stop();
    avisar([this] { al_cambiar_(ruta_); });
    return;
  }
  avisar([this, estado] {
    al_fallar_(
        con_ayuda(dibujo::texto("error_editor_estado", {nombre_.toStdString(), static_cast<long long>(estado)})));
  });
}

// A report waits while a modal dialog is open, so that no dialog sees the tree change under it.
void sesion_editor::avisar(std::function<void()> aviso) {
  if (QApplication::activeModalWidget() == nullptr) {
    aviso();
    return;
  }
  QTimer::singleShot(200, this, [this, aviso = std::move(aviso)]() mutable { avisar(std::move(aviso)); });
}

}  // namespace interfaz
