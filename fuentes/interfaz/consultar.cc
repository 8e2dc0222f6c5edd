/*
 * Turns the user's choice of program and goal into a tree. Both building buttons lead to
 * completar, differing only in solo_raiz. It first settles which goal file to use, then asks the
 * application to build, and closes the dialog only if that works.
 */
#include "interfaz/consultar.h"

#include <QLineEdit>

#include "configuracion/informacion_general.h"
#include "configuracion/motivo.h"
#include "configuracion/objetivo_escrito.h"
#include "dibujo/zona_dibujo.h"
#include "interfaz/campos_ficheros.h"
#include "interfaz/informar.h"
#include "interfaz/myapp.h"

namespace interfaz {

consultar::consultar(myapp& app, configuracion::informacion_general& infoG)
    : dialogo(&app, "datos_consultar"),
      app_(app),
      campos_(new campos_ficheros(infoG.programa, infoG.objetivo, campos_ficheros::modo::abrir, this)) {
  add_item(campos_);
  add_button(
      "completar", [this] { completar(false); }, true);
  add_button("iniciar", [this] { completar(true); });
  add_button("cancelar", [this] { reject(); });
}

void consultar::completar(bool solo_raiz) {
  QString objetivo = campos_->objetivo()->text();
  // Typed text wins over the goal file field; text of blanks alone counts as none. It has to be
  // saved first, because consultar_ficheros takes file names.
  if (const QString escrito = campos_->objetivo_escrito()->text(); !escrito.trimmed().isEmpty()) {
    const std::filesystem::path fichero = configuracion::fichero_objetivo_escrito(escrito.toStdString());
    if (auto error = configuracion::guardar_objetivo_escrito(escrito.toStdString(), fichero)) {
      informar(this, QString::fromStdString(configuracion::error_escritura(fichero.string(), *error)));
      return;
    }
    objetivo = QString::fromStdString(fichero.string());
  }
  if (!app_.consultar_ficheros({campos_->programa()->text(), objetivo}, solo_raiz)) return;
  // Reached only after a successful build, so a failed one does not switch activation on.
  app_.activacion(true);
  accept();
}

}  // namespace interfaz
