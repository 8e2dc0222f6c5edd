/*
 * Shows a snapshot of the last tree's data and the settings in force. The constructor does all the
 * work: it turns each value into text, builds one read-only field per row and keeps the same texts
 * in valores_. Nothing is refreshed afterwards, so a new dialog is needed to see new values.
 */
#include "interfaz/detalles.h"

#include <QFormLayout>
#include <QLineEdit>

#include "dibujo/texto.h"
#include "interfaz/myapp.h"
#include "interfaz/textos_valores.h"

namespace interfaz {

detalles::detalles(myapp& app) : dialogo(&app, "detalles") {
  const configuracion::informacion_general& g = app.infoG();
  const configuracion::informacion_construccion& c = app.infoC();
  const configuracion::informacion_visualizacion& v = app.infoV();
  // Pairs a language table key, for the caption, with a finished text. Row order fixes both the
  // order on screen and the positions in valores_, so moving or inserting a row shifts what
  // valores() returns.
  const std::pair<const char*, QString> filas[] = {
      {"programa", QString::fromStdString(g.programa)},
      {"objetivo", QString::fromStdString(g.objetivo)},
      {"numero_nodos", QString::number(g.numero_nodos)},
      {"estado", texto_estado(g.estado, g.limite)},
      {"maxima_profundidad", QString::number(g.maxima_profundidad)},
      {"deteccion_de_ciclos", texto_si_no(c.deteccion_ciclos)},
      {"regla_de_busqueda", texto_regla_busqueda(c.regla_busqueda)},
      {"regla_de_seleccion", texto_regla_seleccion(c.regla_seleccion)},
      {"negacion", texto_si_no(c.negacion)},
      {"biblioteca",
       dibujo::texto(c.biblioteca == resolucion::modo_biblioteca::clausulas ? "clausulas" : "pasos")},
      {"ajuste_textos", texto_si_no(v.ajuste_textos)},
      // Why nodes may be missing from the drawing.
      {"hide_failures", texto_si_no(v.hide_failures)},
  };
  auto* formulario = new QFormLayout;
  for (const auto& [clave, valor] : filas) {
    auto* campo = new QLineEdit(valor, this);
    campo->setReadOnly(true);
    campo->setMinimumWidth(320);
    formulario->addRow(dibujo::texto(clave), campo);
    valores_.append(valor);
  }
  add_item(formulario);
  add_button("aceptar", [this] { accept(); });
}

}  // namespace interfaz
