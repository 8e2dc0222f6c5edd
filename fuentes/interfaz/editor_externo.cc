#include "interfaz/editor_externo.h"

#include <QProcess>
#include <QStringList>

namespace interfaz {

bool ejecutar_editor(const QString& orden, const QString& ruta) {
  QStringList palabras = QProcess::splitCommand(orden);
  if (palabras.isEmpty()) return false;
  const QString programa = palabras.takeFirst();
  palabras.append(ruta);

  QProcess proceso;
  // The editor talks to the user on the terminal the program was started from, if any.
  proceso.setProcessChannelMode(QProcess::ForwardedChannels);
  proceso.setInputChannelMode(QProcess::ForwardedInputChannel);
  proceso.start(programa, palabras);
  if (!proceso.waitForStarted(-1)) return false;
  proceso.waitForFinished(-1);
  return proceso.exitStatus() == QProcess::NormalExit && proceso.exitCode() == 0;
}

}  // namespace interfaz
