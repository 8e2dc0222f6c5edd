/*
 * Builds the About box: the constructor collects its texts in one list, turns each into a centred
 * label and closes on its single button.
 */
#include "interfaz/acerca_de.h"

#include <QLabel>

#include "configuracion/creditos.h"
#include "dibujo/texto.h"
#include "interfaz/myapp.h"

namespace interfaz {

acerca_de::acerca_de(myapp& app) : dialogo(&app, "acerca_de_menu") {
  lineas_ = {texto("ac_visualizacion"),
             QString::fromUtf8(titulo_programa),
             texto("ac_version"),
             texto("ac_arboles"),
             texto("ac_director", {std::string(nombre_director)}),
             texto("ac_alumno", {std::string(nombre_alumno)}),
             texto("ac_fecha")};
  // Labels are made from the stored list, so lineas() returns what is on screen, in the same
  // order.
  for (const QString& linea : lineas_) {
    auto* etiqueta = new QLabel(linea, this);
    etiqueta->setAlignment(Qt::AlignHCenter);
    add_item(etiqueta);
  }
  add_button("aceptar", [this] { accept(); });
}

}  // namespace interfaz
