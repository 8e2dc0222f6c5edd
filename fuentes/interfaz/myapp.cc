/*
 * Carries out the commands of the main window on one shared set of settings, tree and drawing.
 * Builds are layered: construir makes the tree, construir_y_dibujar draws it, construir_con does
 * so for new file names and may put the old ones back, and consultar_ficheros and reconstruir
 * finish by showing the build's notice. The flag activacion_ stays off until a tree has been
 * built, and commands that need one return at once while it is off. After construction, arrancar
 * must run before the window is of use.
 */
#include "interfaz/myapp.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStringList>

#include <algorithm>

#include "configuracion/arbolex_ini.h"
#include "configuracion/creditos.h"
#include "configuracion/data_paths.h"
#include "configuracion/idioma.h"
#include "configuracion/motivo.h"
#include "configuracion/start_up.h"
#include "dibujo/lienzo.h"
#include "dibujo/texto.h"
#include "interfaz/acerca_de.h"
#include "interfaz/ayuda_teclas.h"
#include "interfaz/barra_estado.h"
#include "interfaz/barra_menu.h"
#include "interfaz/comparacion.h"
#include "interfaz/construccion.h"
#include "interfaz/consultar.h"
#include "interfaz/detalles.h"
#include "interfaz/edicion.h"
#include "interfaz/editor_externo.h"
#include "interfaz/exportacion.h"
#include "interfaz/guardar.h"
#include "interfaz/guia.h"
#include "interfaz/impresion.h"
#include "interfaz/informar.h"
#include "interfaz/panel_salida.h"
#include "interfaz/permiso_orden.h"
#include "interfaz/teclado.h"
#include "interfaz/textos_valores.h"
#include "interfaz/traducciones_qt.h"
#include "interfaz/visualizacion.h"
#include "prolog/block_arena.h"

namespace interfaz {

namespace {

QString de(const std::string& texto) { return QString::fromStdString(texto); }

// The local files among dropped URLs.
QStringList rutas_locales(const QMimeData& datos) {
  QStringList rutas;
  for (const QUrl& url : datos.urls())
    if (url.isLocalFile()) rutas << url.toLocalFile();
  return rutas;
}

}  // namespace

myapp::myapp() : recientes_(de((configuracion::user_config_dir() / "recientes.ini").string())) {
  // The settings are filled here, before the drawing and the builder are made with them. Problems
  // are only noted, for arrancar to tell.
  const configuracion::start_up_notes inicio = configuracion::start_up(infoG_, infoC_, infoCol_, infoV_);
  problema_inicio_ = inicio.startup_file;
  aviso_idioma_ = de(inicio.language_file);
  aviso_presupuesto_ = de(inicio.budget.aviso);
  faltan_ejemplos_ = de(inicio.missing_examples);
  usar_traducciones_qt(configuracion::idioma::instancia().language_code());

  lienzoArbol_ = new dibujo::lienzo(this);
  zd_ =
      std::make_unique<dibujo::zona_dibujo>(*lienzoArbol_, recArbol_, recProg_, infoV_, infoC_, infoG_, infoCol_);
  ejec_ = std::make_unique<dibujo::ejecucion>(this, infoG_, infoV_, infoC_, infoCol_, recArbol_, recProg_);
  // The drawing is made first, so it gets to know the builder in this separate step.
  zd_->usar_items(*ejec_);
  activacion_ = false;

  teclado_ = std::make_unique<teclado>(*this);
  lienzoArbol_->installEventFilter(teclado_.get());
  editor_ = std::make_unique<sesion_editor>(
      [this](const QString& ruta) {
        // A save of a file no longer in use changes nothing.
        const std::string cambiado = ruta.toStdString();
        // Files are compared by their path text, exactly as stored in infoG_. The rebuild goes
        // through construir alone, so the view is not sent back to the root as construir_y_dibujar
        // would do.
        if (!activacion_ || (cambiado != infoG_.programa && cambiado != infoG_.objetivo)) return;
        if (!construir()) return;
        zd_->hasta_indice();
        estado();
        prolog::give_back_free_memory();
        avisar_construccion();
      },
      [this](const QString& mensaje) { informar(this, mensaje); });

  auto* completa = new QAction(this);
  completa->setShortcut(QKeySequence(Qt::Key_F11));
  connect(completa, &QAction::triggered, this, &myapp::pantalla_completa);
  // Adding the action to the window itself makes F11 work without a menu entry.
  addAction(completa);

  setCentralWidget(lienzoArbol_);
  salida_ = new panel_salida(this);
  addDockWidget(Qt::BottomDockWidgetArea, salida_);
  salida_->hide();  // until a build prints something
  linea_estado_ = new QLabel(this);
  statusBar()->addWidget(linea_estado_, 1);
  // The status label must exist before this point, since estado writes into it.
  zd_->al_cambiar([this] { estado(); });
  llenar_barra_menu(*this, *menuBar());
  setAcceptDrops(true);
  titular();
  lienzoArbol_->setFocus();
}

// Defined here, where the types held by the unique pointers are complete.
myapp::~myapp() = default;

// False means that there is neither a tree nor a file of the user's to mend, and the program ends.
// When named files fail to build, the result is true but activacion_ stays off; a later successful
// build from the dialogs, a drop or an example turns it on.
bool myapp::arrancar(const std::optional<ficheros>& nombrados) {
  // Problems with the start-up and language files are told once; the program goes on with defaults.
  if (problema_inicio_)
    dibujo::informar_fallo(this, *problema_inicio_, de(configuracion::startup_epilogue(*problema_inicio_)));
  for (const QString& aviso : {aviso_idioma_, aviso_presupuesto_})
    if (!aviso.isEmpty()) informar(this, aviso);
  // What the first tree's build has to say waits until the window is shown (avisar_construccion).
  if (nombrados) {
    if (!construir_con(*nombrados, false)) {
      // The build has said what is wrong with them. The user's files stay in force, for the Consult
      // dialog to build again once they are mended: the window waits without a tree rather than show
      // another program in their place.
      infoG_.programa = nombrados->programa.toStdString();
      infoG_.objetivo = nombrados->objetivo.toStdString();
      titular();
      linea_estado_->setText(sin_directorios(infoG_.programa) + QStringLiteral(", ") +
                             sin_directorios(infoG_.objetivo));
      return true;
    }
  } else if (!faltan_ejemplos_.isEmpty()) {
    // Without its example files the first build cannot succeed: say once where they were looked for.
    informar(this, faltan_ejemplos_);
    return false;
  } else if (!construir_y_dibujar(false)) {
    return false;
  }
  activacion_ = true;
  return true;
}

void myapp::estado() { linea_estado_->setText(barra_estado(infoG_, infoC_, zd_->mostrado())); }

QString myapp::texto_estado_actual() const { return linea_estado_->text(); }

QWidget* myapp::lienzoArbol() const { return lienzoArbol_; }

// A failed build returns before the selection, output panel, title or list of recent files is
// touched.
bool myapp::construir() {
  if (!ejec_->construir()) return false;
  zd_->seleccionar(0);  // a node of the tree before
  salida_->mostrar(ejec_->salida());
  // Only a hidden panel is opened and sized, to a fifth of the window's height (200 pixels of
  // 1000), so one already open keeps the size the user gave it.
  if (!ejec_->salida().empty() && salida_->isHidden()) {
    salida_->show();
    resizeDocks({salida_}, {height() / 5}, Qt::Vertical);
  }
  titular();
  recientes_.anadir(de(infoG_.programa), de(infoG_.objetivo));
  return true;
}

// Leaves the build's notice unshown, so that each caller can choose the moment; arrancar puts it
// off until the window is visible. On failure the drawing changes only if there is an erroneous
// listing to show.
bool myapp::construir_y_dibujar(bool solo_raiz) {
  if (!construir()) {
    if (ejec_->listado_erroneo()) {
      zd_->programa_return();  // no tree: the listing up to the syntax error
      estado();
      prolog::give_back_free_memory();
    }
    return false;
  }
  if (solo_raiz) zd_->iniciar();
  else zd_->programa_return();
  zd_->mostrar_raiz();
  estado();
  // The previous tree's items and drawing are gone now.
  prolog::give_back_free_memory();
  return true;
}

// The notice comes after the drawing, so its message box appears over the new tree.
bool myapp::reconstruir(bool solo_raiz) {
  if (!construir_y_dibujar(solo_raiz)) return false;
  avisar_construccion();
  return true;
}

// The builder works from infoG_, so the new names go in before the build and the old ones are kept
// aside. With a.pl in use and c.pl tried, a syntax error that leaves a listing keeps c.pl in
// force; a failure without a listing brings a.pl back.
bool myapp::construir_con(const ficheros& nuevos, bool solo_raiz) {
  const std::string programa = infoG_.programa, objetivo = infoG_.objetivo;
  infoG_.programa = nuevos.programa.toStdString();
  infoG_.objetivo = nuevos.objetivo.toStdString();
  if (construir_y_dibujar(solo_raiz)) return true;
  // The listing shown is of the new program now: its files stay in force, to be mended and built again.
  if (ejec_->listado_erroneo()) {
    titular();
    return false;
  }
  infoG_.programa = programa;
  infoG_.objetivo = objetivo;
  return false;
}

bool myapp::consultar_ficheros(const ficheros& nuevos, bool solo_raiz) {
  if (!construir_con(nuevos, solo_raiz)) return false;
  avisar_construccion();
  return true;
}

// Shows the notice of the last build, and nothing when it had none.
void myapp::avisar_construccion() {
  if (!ejec_->aviso().empty()) informar(this, de(ejec_->aviso()));
}

// Recomputes the layout of the tree already built and redraws it, with no new build; parametrizar
// has to come first so that the drawing uses its results.
void myapp::recolocar() {
  ejec_->parametrizar();
  zd_->hasta_indice();
}

// The defaults stay in force even when the build with them fails.
bool myapp::restaurar() {
  infoC_.restaurar();
  infoV_.restaurar();
  return reconstruir();
}

// The new table is loaded aside and replaces the one in use only if it loaded, so a failure leaves
// the old language working and is told in it. The result says whether the language changed: a
// failure to remember the choice is reported but still gives true.
bool myapp::cambiar_idioma(const std::string& codigo) {
  configuracion::idioma tabla = configuracion::idioma::del_codigo(codigo);
  if (!tabla.loaded()) {
    informar(this, dibujo::texto("error_nombre_fichero", {"lenguaje/" + codigo + ".lng"}));
    return false;
  }
  // The new table has to be in use before rotular, which makes the menus and node texts anew from
  // it.
  configuracion::idioma::usar(std::move(tabla));
  usar_traducciones_qt(codigo);
  infoG_.idioma = codigo;
  rotular();
  // Remembered in the user's own file; without a home folder there is nowhere to keep it.
  const std::filesystem::path ini = configuracion::fichero_inicio_escribible();
  if (ini.empty()) return true;
  if (auto error = configuracion::save_entry(ini, "idioma", codigo))
    informar(this, de(configuracion::error_escritura(ini.string(), *error)));
  return true;
}

void myapp::rotular() {
  // The menus are built again from nothing; without clearing, the new ones would be added beside
  // the old.
  menuBar()->clear();
  llenar_barra_menu(*this, *menuBar());
  salida_->rotular();
  ejec_->parametrizar();  // the node texts, made in the new language, changed their widths
  zd_->hasta_indice();
  estado();
}

void myapp::titular() {
  setWindowTitle(sin_directorios(infoG_.programa) + QStringLiteral(", ") + sin_directorios(infoG_.objetivo) +
                 QStringLiteral(" - ") + QString::fromUtf8(configuracion::titulo_programa));
}

// Leaving full screen leads to a maximised window, whatever size it had before.
void myapp::pantalla_completa() {
  if (isFullScreen()) showMaximized();
  else showFullScreen();
}

// One .pl file among those dragged is enough. The test is the one ficheros_soltados makes, so a
// drop accepted here finds something to load there.
void myapp::dragEnterEvent(QDragEnterEvent* event) {
  for (const QString& ruta : rutas_locales(*event->mimeData())) {
    if (ruta.endsWith(QStringLiteral(".pl"), Qt::CaseInsensitive)) {
      event->acceptProposedAction();
      return;
    }
  }
}

void myapp::dropEvent(QDropEvent* event) {
  if (soltar(rutas_locales(*event->mimeData()))) event->acceptProposedAction();
}

// The result tells whether the drop named a usable file, not whether it was built: a build that
// fails still gives true. Success turns the commands on, while a failure leaves activacion_ as it
// was.
bool myapp::soltar(const QStringList& rutas) {
  const auto nuevos = ficheros_soltados(rutas, {de(infoG_.programa), de(infoG_.objetivo)});
  if (!nuevos) return false;
  if (consultar_ficheros(*nuevos)) activacion_ = true;
  return true;
}

// The qualified name is needed because this member function hides the dialog class of the same
// name; the commands below do likewise.
void myapp::consultar() { interfaz::consultar(*this, infoG_).exec(); }

void myapp::guardar() { interfaz::guardar(*this, infoG_).exec(); }

void myapp::editar() {
  if (!activacion_) return;
  auto dialogo = edicion::abrir(*this, infoG_);
  // No dialog may come back from abrir, and then there is nothing to run.
  if (dialogo) dialogo->exec();
}

void myapp::visualizacion() {
  if (activacion_) interfaz::visualizacion(*this, infoV_, *ejec_, *zd_).exec();
}

void myapp::construccion() {
  if (activacion_) interfaz::construccion(*this, infoC_).exec();
}

// The dialog starts from the settings of the comparison already open. Without one it starts from
// the main window's, with the selection rule turned round so that the two trees differ from the
// outset: izquierda becomes derecha and the reverse, and other rules stay.
void myapp::comparar() {
  if (!activacion_) return;
  configuracion::informacion_construccion segunda = comparacion_ ? comparacion_->segunda() : infoC_;
  if (!comparacion_) {
    using resolucion::seleccion;
    if (segunda.regla_seleccion == seleccion::izquierda) segunda.regla_seleccion = seleccion::derecha;
    else if (segunda.regla_seleccion == seleccion::derecha) segunda.regla_seleccion = seleccion::izquierda;
  }
  // The settings are captured by reference, so each build reads them as they stand at that moment.
  // They are local to this function, which is sound because exec returns only when the dialog is
  // done.
  interfaz::construccion dialogo(this, "comparacion", segunda, [this, &segunda](bool solo_raiz) {
    // A new window each time, so that it shows the main window's files and settings as they are now.
    auto* ventana = new interfaz::comparacion(*this, segunda);
    // The new window is built before the old one is closed, so a failed build leaves the earlier
    // comparison on screen.
    if (!ventana->construir(solo_raiz)) {
      delete ventana;
      return false;
    }
    if (comparacion_) comparacion_->close();
    comparacion_ = ventana;
    ventana->show();
    return true;
  });
  dialogo.exec();
}

comparacion* myapp::comparacion_abierta() const { return comparacion_; }

void myapp::detalles() {
  if (activacion_) interfaz::detalles(*this).exec();
}

void myapp::ayuda_teclas() { interfaz::ayuda_teclas(*this).exec(); }

void myapp::acerca_de() { interfaz::acerca_de(*this).exec(); }

void myapp::imprimir() { interfaz::imprimir(*this); }

void myapp::exportar() { interfaz::exportar(*this); }

void myapp::editar_programa() { editar_fichero(infoG_.programa); }

void myapp::editar_objetivo() { editar_fichero(infoG_.objetivo); }

// Works without a tree too, so an example can bring the window to life after a failed start.
void myapp::abrir_ejemplo(const configuracion::example& ejemplo) {
  if (consultar_ficheros({de(ejemplo.programa.string()), de(ejemplo.objetivo.string())})) activacion_ = true;
}

void myapp::guia() { mostrar_guia(this); }

void myapp::acercar() { lienzoArbol_->zoom_in(); }

void myapp::alejar() { lienzoArbol_->zoom_out(); }

void myapp::ajustar() { lienzoArbol_->fit_all(); }

void myapp::ir_a_nodo() {
  if (!activacion_) return;
  QInputDialog dialogo(this);
  dialogo.setWindowTitle(titulo_de_menu("ir_a_nodo_menu"));
  dialogo.setLabelText(dibujo::texto("numero_de_nodo"));
  dialogo.setInputMode(QInputDialog::IntInput);
  // The lower bound of 1 keeps the range valid when the node count is 0, and turns a selection of
  // 0, meaning none, into a proposal of node 1. With 40 nodes and none selected, the range is 1 to
  // 40 and the value 1.
  dialogo.setIntRange(1, std::max(1, infoG_.numero_nodos));
  dialogo.setIntValue(std::max(1, zd_->seleccionado()));
  dialogo.setOkButtonText(dibujo::texto("aceptar"));
  dialogo.setCancelButtonText(dibujo::texto("cancelar"));
  if (dialogo.exec() != QDialog::Accepted) return;
  // A number within the range can still fail, because the count covers the tree and not just what
  // is drawn.
  if (!zd_->ir_a_nodo(dialogo.intValue()))
    informar(this, dibujo::texto("nodo_no_dibujado", {static_cast<long long>(dialogo.intValue())}));
}

void myapp::buscar() {
  if (!activacion_) return;
  QInputDialog dialogo(this);
  dialogo.setWindowTitle(titulo_de_menu("buscar_menu"));
  dialogo.setLabelText(dibujo::texto("texto_a_buscar"));
  dialogo.setTextValue(QString::fromStdString(buscado_));
  dialogo.setOkButtonText(dibujo::texto("aceptar"));
  dialogo.setCancelButtonText(dibujo::texto("cancelar"));
  // Cancelling or leaving the field empty keeps the earlier search text, so searching for the next
  // match goes on with it.
  if (dialogo.exec() != QDialog::Accepted || dialogo.textValue().isEmpty()) return;
  buscado_ = dialogo.textValue().toStdString();
  buscar_siguiente();
}

void myapp::buscar_siguiente() {
  if (!activacion_) return;
  // With nothing to repeat, this opens the search dialog. The two functions call each other, but
  // not without end: buscar comes back here only with a text that is not empty.
  if (buscado_.empty()) {
    buscar();
    return;
  }
  if (!zd_->buscar_siguiente(buscado_)) informar(this, dibujo::texto("texto_no_encontrado", {buscado_}));
}

void myapp::plegar() {
  if (!activacion_) return;
  // Acts on the drawing's current node; a false result means nothing was folded or unfolded, and
  // the user is told.
  if (!zd_->plegar_desplegar(zd_->nodo_actual())) informar(this, dibujo::texto("nada_que_plegar"));
}

void myapp::hasta_punto_de_ruptura() {
  if (!activacion_) return;
  if (!zd_->hasta_punto_de_ruptura()) informar(this, dibujo::texto("sin_puntos_de_parada"));
}

void myapp::editar_fichero(const std::string& ruta) {
  if (!activacion_) return;
  // A command from someone else's start-up file runs only once the user agrees; refused, the
  // platform's own editor opens the file instead.
  const bool ajena = !infoG_.origen_editor.empty() && !infoG_.mi_editor.empty();
  const bool permitida = !ajena || permitir_orden(this, {infoG_.origen_editor, infoG_.mi_editor});
  editor_->editar(permitida ? de(infoG_.mi_editor) : QString(), de(ruta));
}

}  // namespace interfaz
