#include "interfaz/consultar.h"

#include <QLineEdit>

#include "configuracion/informacion_general.h"
#include "dibujo/zona_dibujo.h"
#include "interfaz/campos_ficheros.h"
#include "interfaz/myapp.h"

namespace interfaz {

consultar::consultar(myapp& app, configuracion::informacion_general& infoG)
    : dialogo(&app, "datos_consultar"),
      app_(app),
      campos_(new campos_ficheros(infoG.programa, infoG.objetivo, campos_ficheros::modo::abrir, this)) {
  add_item(campos_);
  add_button("completar", [this] { completar(false); }, true);
  add_button("iniciar", [this] { completar(true); });
  add_button("cancelar", [this] { reject(); });
}

void consultar::completar(bool solo_raiz) {
  if (!app_.consultar_ficheros({campos_->programa()->text(), campos_->objetivo()->text()}, solo_raiz)) return;
  app_.activacion(true);
  accept();
}

}  // namespace interfaz
