#include "interfaz/barra_menu.h"

#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <vector>

#include "configuracion/data_paths.h"
#include "configuracion/ejemplos.h"
#include "configuracion/idioma.h"
#include "dibujo/texto.h"
#include "interfaz/exportacion.h"
#include "interfaz/impresion.h"
#include "interfaz/myapp.h"

namespace interfaz {

namespace {

enum class guarda { no, si };

void item(myapp& app, QMenu& menu, const QString& etiqueta, guarda g, std::function<void()> accion) {
  QObject::connect(menu.addAction(etiqueta), &QAction::triggered, &app,
                   [&app, g, accion = std::move(accion)] {
                     if (g == guarda::no || app.activacion()) accion();
                   });
}

// One item per example of the examples folder, labelled with what it shows; greyed out when none is
// found.
void ejemplos(myapp& app, QMenu& archivo) {
  QMenu& menu = *archivo.addMenu(texto("ejemplos_menu"));
  menu.setToolTipsVisible(true);
  const data_lookup carpeta = buscar_dato(carpeta_ejemplos);
  std::vector<example> lista;
  if (carpeta.found) lista = list_examples(carpeta.file, idioma::instancia().language_code());
  for (const example& ejemplo : lista) {
    QAction* accion = menu.addAction(QString::fromStdString(ejemplo.titulo()));
    accion->setToolTip(QString::fromStdString(ejemplo.descripcion.empty() ? ejemplo.nombre : ejemplo.descripcion));
    QObject::connect(accion, &QAction::triggered, &app, [&app, ejemplo] { app.abrir_ejemplo(ejemplo); });
  }
  menu.setEnabled(!lista.empty());
}

}  // namespace

void llenar_barra_menu(myapp& app, QMenuBar& barra) {
  QMenu& archivo = *barra.addMenu(texto("archivo_menu"));
  item(app, archivo, texto("consultar_menu"), guarda::no, [&app] { app.consultar(); });
  item(app, archivo, texto("guardar_menu"), guarda::no, [&app] { app.guardar(); });
  ejemplos(app, archivo);
  item(app, archivo, texto("detalles_menu"), guarda::si, [&app] { app.detalles(); });
  item(app, archivo, texto("imprimir_menu"), guarda::si, [&app] { imprimir(app); });
  item(app, archivo, texto("exportar_menu"), guarda::si, [&app] { exportar(app); });
  item(app, archivo, texto("salir_menu"), guarda::no, [&app] { app.close(); });

  QMenu& editar = *barra.addMenu(texto("editar_menu"));
  item(app, editar, QStringLiteral("Emacs..."), guarda::si, [&app] { app.editar(); });
  QMenu& externo = *editar.addMenu(texto("editor_externo_menu"));
  item(app, externo, texto("programa"), guarda::si, [&app] { app.editar_programa(); });
  item(app, externo, texto("objetivo"), guarda::si, [&app] { app.editar_objetivo(); });

  QMenu& ejecutar = *barra.addMenu(texto("ejecutar_menu"));
  item(app, ejecutar, texto("programa_menu"), guarda::si, [&app] { app.zd().programa_return(); });
  item(app, ejecutar, texto("hasta_exito_menu"), guarda::si, [&app] { app.zd().hasta_exito(); });
  item(app, ejecutar, texto("hasta_punto_de_ruptura_menu"), guarda::si,
       [&app] { app.zd().hasta_punto_de_ruptura(); });
  item(app, ejecutar, texto("paso_a_paso_menu"), guarda::si, [&app] { app.zd().paso_a_paso(); });
  item(app, ejecutar, texto("iniciar_menu"), guarda::si, [&app] { app.zd().iniciar(); });
  item(app, ejecutar, texto("restaurar_menu"), guarda::si, [&app] { app.restaurar(false); });

  QMenu& configuracion = *barra.addMenu(texto("configuracion_menu"));
  item(app, configuracion, texto("visualizacion_menu"), guarda::si, [&app] { app.visualizacion(); });
  item(app, configuracion, texto("construccion_menu"), guarda::si, [&app] { app.construccion(); });

  QMenu& ayuda = *barra.addMenu(texto("ayuda_menu"));
  item(app, ayuda, texto("ayuda_teclas_menu"), guarda::no, [&app] { app.ayuda_teclas(); });
  item(app, ayuda, texto("guia_menu"), guarda::no, [&app] { app.guia(); });
  item(app, ayuda, texto("acerca_de_menu"), guarda::no, [&app] { app.acerca_de(); });
}

}  // namespace interfaz
