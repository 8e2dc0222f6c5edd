/*
 * Runs the Save dialog, whose accept step is a fixed chain: ask about overwriting, copy both
 * files, then have the main window build from the copies. A step that fails returns early and
 * leaves the dialog open. The names in infoG_ are the sources of the copies, so they must stay as
 * they are until consultar_ficheros takes the new ones.
 */
#include "interfaz/guardar.h"

#include <QLineEdit>

#include "configuracion/informacion_general.h"
#include "dibujo/zona_dibujo.h"
#include "interfaz/campos_ficheros.h"
#include "interfaz/confirmar.h"
#include "interfaz/fichero_texto.h"
#include "interfaz/informar.h"
#include "interfaz/myapp.h"

namespace interfaz {

guardar::guardar(myapp& app, configuracion::informacion_general& infoG)
    : dialogo(&app, "datos_guardar"),
      app_(app),
      infoG_(infoG),
      campos_(new campos_ficheros(infoG.programa, infoG.objetivo, campos_ficheros::modo::guardar, this)) {
  add_item(campos_);
  add_button(
      "aceptar", [this] { aceptar(); }, true);
  add_button("cancelar", [this] { reject(); });
}

void guardar::aceptar() {
  const QString programa = campos_->programa()->text();
  const QString objetivo = campos_->objetivo()->text();
  // A file other than the one being saved is written over only when the user says so.
  if (!puede_escribirse(this, programa, QString::fromStdString(infoG_.programa)) ||
      !puede_escribirse(this, objetivo, QString::fromStdString(infoG_.objetivo)))
    return;
  QString error;
  if (!guardar_ficheros(QString::fromStdString(infoG_.programa), programa, error) ||
      !guardar_ficheros(QString::fromStdString(infoG_.objetivo), objetivo, error)) {
    informar(this, error);
    return;
  }
  // The copies are on disk by now, and a build that fails leaves them there.
  if (!app_.consultar_ficheros({programa, objetivo})) return;
  app_.activacion(true);
  accept();
}

}  // namespace interfaz
