/*
 * Fills a menu bar whose entries call back into the main window. Plain entries go through one
 * helper that ties a label to an action and, for some, to a check made at the moment of the click.
 * The examples are listed once, while the bar is being filled, whereas the recent pairs and the
 * languages are listed again whenever their submenu is about to open. Labels are fixed when they
 * are added, so a change of language needs the bar to be filled anew.
 */
#include "interfaz/barra_menu.h"

#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <vector>

#include "configuracion/data_paths.h"
#include "configuracion/ejemplos.h"
#include "configuracion/idioma.h"
#include "configuracion/idiomas_disponibles.h"
#include "dibujo/texto.h"
#include "interfaz/exportacion.h"
#include "interfaz/impresion.h"
#include "interfaz/myapp.h"
#include "interfaz/panel_salida.h"

namespace interfaz {

namespace {

// Tells item() whether a click must first find app.activacion() true.
enum class guarda { no, si };

void item(myapp& app, QMenu& menu, const QString& etiqueta, guarda g, std::function<void()> accion) {
  // The window is the context object, so the connection ends with it. The action is moved into the
  // lambda, which keeps it for as long as the connection lasts.
  QObject::connect(menu.addAction(etiqueta), &QAction::triggered, &app, [&app, g, accion = std::move(accion)] {
    // The guard is read on each click, not when the menu is built: a guarded item starts working
    // as soon as activacion() turns true, with no rebuild, and it is not greyed out before then.
    if (g == guarda::no || app.activacion()) accion();
  });
}

// One item per example of the examples folder, labelled with what it shows; greyed out when none is
// found.
void ejemplos(myapp& app, QMenu& archivo) {
  QMenu& menu = *archivo.addMenu(dibujo::texto("ejemplos_menu"));
  menu.setToolTipsVisible(true);
  const configuracion::data_lookup carpeta = configuracion::buscar_dato(configuracion::carpeta_ejemplos);
  std::vector<configuracion::example> lista;
  // With no folder the list stays empty and the submenu ends up disabled, so a missing folder and
  // an empty one look the same to the user.
  if (carpeta.found)
    lista = configuracion::list_examples(carpeta.file, configuracion::idioma::instancia().language_code());
  for (const configuracion::example& ejemplo : lista) {
    QAction* accion = menu.addAction(QString::fromStdString(ejemplo.titulo()));
    // An example without a description shows its name as the tooltip instead.
    accion->setToolTip(QString::fromStdString(ejemplo.descripcion.empty() ? ejemplo.nombre : ejemplo.descripcion));
    // The example is captured by copy, because the list is local and is gone by the time the item
    // is clicked.
    QObject::connect(accion, &QAction::triggered, &app, [&app, ejemplo] { app.abrir_ejemplo(ejemplo); });
  }
  menu.setEnabled(!lista.empty());
}

// Recientes: the pairs built last, each consulted again when picked.
void llenar_recientes(myapp& app, QMenu& menu) {
  // The submenu is filled again on each opening; without this the entries would pile up.
  menu.clear();
  int n = 0;
  for (const par_reciente& par : app.pares_recientes().lista()) {
    // The number after the ampersand is the item's mnemonic. For a first pair /x/a.pl and /x/b.pl
    // the label is "&1 a.pl, b.pl". Both names go into a single arg() call, so a percent sign
    // followed by a digit in the first name is not taken for a placeholder of the second.
    const QString etiqueta = QStringLiteral("&%1 %2, %3")
                                 .arg(++n)
                                 .arg(QFileInfo(par.programa).fileName(), QFileInfo(par.objetivo).fileName());
    QAction* accion = menu.addAction(etiqueta);
    // The label has only the file names, so the full paths here tell apart pairs with the same
    // names in different folders.
    accion->setToolTip(QDir::toNativeSeparators(par.programa) + QStringLiteral("\n") +
                       QDir::toNativeSeparators(par.objetivo));
    // The pair is copied into the lambda, which runs long after the loop variable has gone.
    QObject::connect(accion, &QAction::triggered, &app, [&app, par] {
      // The guarded items are enabled only after a successful consultation; a failed one leaves
      // the activation as it was.
      if (app.consultar_ficheros({par.programa, par.objetivo})) app.activacion(true);
    });
  }
  menu.setToolTipsVisible(true);
}

// Idioma: every language found, by its own name, the one in use marked.
void llenar_idiomas(myapp& app, QMenu& menu) {
  menu.clear();
  auto* grupo = new QActionGroup(&menu);
  const std::string actual = configuracion::idioma::instancia().language_code();
  for (const configuracion::idioma_disponible& disponible : configuracion::idiomas_disponibles()) {
    QAction* accion = menu.addAction(QString::fromStdString(disponible.nombre));
    accion->setCheckable(true);
    // Matched by language code, not by the name displayed.
    accion->setChecked(disponible.codigo == actual);
    // An action group is exclusive by default, so marking one language unmarks the others.
    grupo->addAction(accion);
    // Queued: the menu bar is rebuilt in the new language, this menu with it.
    QObject::connect(
        accion, &QAction::triggered, &app, [&app, codigo = disponible.codigo] { app.cambiar_idioma(codigo); },
        Qt::QueuedConnection);
  }
}

// A submenu filled each time it opens.
QMenu& submenu_vivo(myapp& app, QMenu& padre, const char* clave, void (*llenar)(myapp&, QMenu&)) {
  QMenu& menu = *padre.addMenu(dibujo::texto(clave));
  // The submenu is both the sender and the thing captured, so the reference cannot be used after
  // the submenu is destroyed.
  QObject::connect(&menu, &QMenu::aboutToShow, &app, [&app, &menu, llenar] { llenar(app, menu); });
  // Filled at once as well, so that it has entries before it is first opened.
  llenar(app, menu);
  return menu;
}

}  // namespace

// Menus are only appended and the bar is not cleared here, so the caller must pass an empty one or
// the menus appear twice.
void llenar_barra_menu(myapp& app, QMenuBar& barra) {
  QMenu& archivo = *barra.addMenu(dibujo::texto("archivo_menu"));
  // Left unguarded because consulting must work before there is any tree; a guard would make the
  // item dead at the start.
  item(app, archivo, dibujo::texto("consultar_menu"), guarda::no, [&app] { app.consultar(); });
  item(app, archivo, dibujo::texto("guardar_menu"), guarda::no, [&app] { app.guardar(); });
  ejemplos(app, archivo);
  item(app, archivo, dibujo::texto("detalles_menu"), guarda::si, [&app] { app.detalles(); });
  item(app, archivo, dibujo::texto("imprimir_menu"), guarda::si, [&app] { imprimir(app); });
  item(app, archivo, dibujo::texto("exportar_menu"), guarda::si, [&app] { exportar(app); });
  archivo.addSeparator();
  submenu_vivo(app, archivo, "recientes_menu", llenar_recientes);
  archivo.addSeparator();
  item(app, archivo, dibujo::texto("salir_menu"), guarda::no, [&app] { app.close(); });

  QMenu& editar = *barra.addMenu(dibujo::texto("editar_menu"));
  item(app, editar, QStringLiteral("Emacs..."), guarda::si, [&app] { app.editar(); });
  QMenu& externo = *editar.addMenu(dibujo::texto("editor_externo_menu"));
  item(app, externo, dibujo::texto("programa"), guarda::si, [&app] { app.editar_programa(); });
  item(app, externo, dibujo::texto("objetivo"), guarda::si, [&app] { app.editar_objetivo(); });

  QMenu& ejecutar = *barra.addMenu(dibujo::texto("ejecutar_menu"));
  // zd() is asked for inside the lambda, so it is reached only on a click that has passed the
  // guard.
  item(app, ejecutar, dibujo::texto("programa_menu"), guarda::si, [&app] { app.zd().programa_return(); });
  item(app, ejecutar, dibujo::texto("hasta_exito_menu"), guarda::si, [&app] { app.zd().hasta_exito(); });
  item(app, ejecutar, dibujo::texto("hasta_punto_de_ruptura_menu"), guarda::si,
       [&app] { app.hasta_punto_de_ruptura(); });
  item(app, ejecutar, dibujo::texto("paso_a_paso_menu"), guarda::si, [&app] { app.zd().paso_a_paso(); });
  item(app, ejecutar, dibujo::texto("iniciar_menu"), guarda::si, [&app] { app.zd().iniciar(); });
  item(app, ejecutar, dibujo::texto("restaurar_menu"), guarda::si, [&app] { app.restaurar(); });

  QMenu& configuracion = *barra.addMenu(dibujo::texto("configuracion_menu"));
  item(app, configuracion, dibujo::texto("visualizacion_menu"), guarda::si, [&app] { app.visualizacion(); });
  item(app, configuracion, dibujo::texto("construccion_menu"), guarda::si, [&app] { app.construccion(); });
  configuracion.addSeparator();
  submenu_vivo(app, configuracion, "idioma_menu", llenar_idiomas);
  // F11 itself belongs to the window, so that it works wherever the focus is.
  QAction* completa = configuracion.addAction(dibujo::texto("pantalla_completa_menu"));
  completa->setCheckable(true);
  completa->setChecked(app.isFullScreen());
  QObject::connect(completa, &QAction::triggered, &app, [&app] { app.pantalla_completa(); });
  // Full screen can change without this item, so its mark is read again from the window each time
  // the menu opens.
  QObject::connect(&configuracion, &QMenu::aboutToShow, completa,
                   [&app, completa] { completa->setChecked(app.isFullScreen()); });
  // The panel's own action is used rather than a new one, so its check mark follows the panel's
  // visibility without any code here.
  configuracion.addAction(app.salida().toggleViewAction());

  // The shortcuts are the canvas's keys (teclado.h); the texts name them.
  QMenu& ver = *barra.addMenu(dibujo::texto("ver_menu"));
  // Zooming and fitting act on the view and skip the guard; the entries below that look for, fold
  // or compare nodes wait for it.
  item(app, ver, dibujo::texto("acercar_menu"), guarda::no, [&app] { app.acercar(); });
  item(app, ver, dibujo::texto("alejar_menu"), guarda::no, [&app] { app.alejar(); });
  item(app, ver, dibujo::texto("ajustar_menu"), guarda::no, [&app] { app.ajustar(); });
  ver.addSeparator();
  item(app, ver, dibujo::texto("ir_a_nodo_menu"), guarda::si, [&app] { app.ir_a_nodo(); });
  item(app, ver, dibujo::texto("buscar_menu"), guarda::si, [&app] { app.buscar(); });
  item(app, ver, dibujo::texto("buscar_siguiente_menu"), guarda::si, [&app] { app.buscar_siguiente(); });
  ver.addSeparator();
  item(app, ver, dibujo::texto("plegar_menu"), guarda::si, [&app] { app.plegar(); });
  item(app, ver, dibujo::texto("comparar_menu"), guarda::si, [&app] { app.comparar(); });

  QMenu& ayuda = *barra.addMenu(dibujo::texto("ayuda_menu"));
  item(app, ayuda, dibujo::texto("ayuda_teclas_menu"), guarda::no, [&app] { app.ayuda_teclas(); });
  item(app, ayuda, dibujo::texto("guia_menu"), guarda::no, [&app] { app.guia(); });
  item(app, ayuda, dibujo::texto("acerca_de_menu"), guarda::no, [&app] { app.acerca_de(); });
}

}  // namespace interfaz
