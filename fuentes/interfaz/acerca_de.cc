/*
 * Builds the About box entirely in its constructor: the texts are gathered in lineas_, each
 * becomes a centred label in that order, and one button accepts the dialog.
 */
#include "interfaz/acerca_de.h"

#include <QLabel>

#include "configuracion/creditos.h"
#include "dibujo/texto.h"
#include "interfaz/myapp.h"

namespace interfaz {

acerca_de::acerca_de(myapp& app) : dialogo(&app, "acerca_de_menu") {
  lineas_ = {dibujo::texto("ac_visualizacion"),
             QString::fromUtf8(configuracion::titulo_programa),
             dibujo::texto("ac_version"),
             dibujo::texto("ac_arboles"),
             dibujo::texto("ac_director", {std::string(configuracion::nombre_director)}),
             dibujo::texto("ac_alumno", {std::string(configuracion::nombre_alumno)}),
             dibujo::texto("ac_fecha")};
  for (const QString& linea : lineas_) {
    // The label has a Qt parent, which deletes it, so no delete is needed here.
    auto* etiqueta = new QLabel(linea, this);
    etiqueta->setAlignment(Qt::AlignHCenter);
    add_item(etiqueta);
  }
  add_button("aceptar", [this] { accept(); });
}

}  // namespace interfaz
