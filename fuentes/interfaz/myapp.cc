#include "interfaz/myapp.h"

#include <QLabel>
#include <QStringList>
#include <QStatusBar>

#include "configuracion/arbolex_ini.h"
#include "configuracion/creditos.h"
#include "configuracion/data_paths.h"
#include "configuracion/idioma.h"
#include "dibujo/lienzo.h"
#include "dibujo/texto.h"
#include "interfaz/acerca_de.h"
#include "interfaz/ayuda_teclas.h"
#include "interfaz/barra_estado.h"
#include "interfaz/barra_menu.h"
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
#include "configuracion/presupuesto_nodos.h"
#include "interfaz/teclado.h"
#include "interfaz/visualizacion.h"

namespace interfaz {

myapp::myapp() {
  setWindowTitle(QString::fromUtf8(titulo_programa));
  const data_lookup programa = buscar_dato(ejemplo_programa), objetivo = buscar_dato(ejemplo_objetivo);
  infoG_.programa = programa.file.string();
  infoG_.objetivo = objetivo.file.string();
  // The goal is read first, so a missing goal is named first.
  QStringList faltan;
  for (const data_lookup* ejemplo : {&objetivo, &programa})
    if (!ejemplo->found) faltan << QString::fromStdString(missing_data_message(idioma::instancia(), *ejemplo));
  faltan_ejemplos_ = faltan.join("\n\n");
  aviso_inicio_ = QString::fromStdString(
      read_startup_file(buscar_dato(startup_file_name).file, infoG_, infoC_, infoCol_));
  aviso_presupuesto_ = QString::fromStdString(presupuesto_nodos(infoC_).aviso);
  choose_start_font(infoG_, infoV_);

  lienzoArbol_ = new dibujo::lienzo(this);
  zd_ = std::make_unique<dibujo::zona_dibujo>(*lienzoArbol_, recArbol_, recProg_, infoV_, infoC_,
                                              infoG_, infoCol_);
  ejec_ = std::make_unique<dibujo::ejecucion>(this, infoG_, infoV_, infoC_, infoCol_, recArbol_,
                                              recProg_);
  activacion_ = false;

  teclado_ = std::make_unique<teclado>(*this);
  lienzoArbol_->installEventFilter(teclado_.get());

  llenar_barra_menu(*this, *menuBar());
  setCentralWidget(lienzoArbol_);
  linea_estado_ = new QLabel(this);
  statusBar()->addWidget(linea_estado_, 1);
  lienzoArbol_->setFocus();
}

myapp::~myapp() = default;

bool myapp::arrancar() {
  // Problems with the start-up and language files are told once; the program goes on with defaults.
  const QString aviso_idioma = QString::fromStdString(idioma::instancia().load_error());
  for (const QString& aviso : {aviso_inicio_, aviso_idioma, aviso_presupuesto_})
    if (!aviso.isEmpty()) informar(this, aviso);
  // Without its example files the first build cannot succeed: say once where they were looked for.
  if (!faltan_ejemplos_.isEmpty()) {
    informar(this, faltan_ejemplos_);
    return false;
  }
  // What the first tree's build has to say waits until the window is shown (avisar_construccion).
  if (!construir_y_dibujar(false)) return false;
  activacion_ = true;
  return true;
}

void myapp::estado() { linea_estado_->setText(barra_estado(infoG_, infoC_)); }

QString myapp::texto_estado_actual() const { return linea_estado_->text(); }

QWidget* myapp::lienzoArbol() const { return lienzoArbol_; }

bool myapp::reconstruir(bool solo_raiz) {
  if (!construir_y_dibujar(solo_raiz)) return false;
  avisar_construccion();
  return true;
}

bool myapp::construir_y_dibujar(bool solo_raiz) {
  if (!ejec_->construir()) return false;
  if (solo_raiz)
    zd_->iniciar();
  else
    zd_->programa_return();
  estado();
  return true;
}

void myapp::avisar_construccion() {
  if (!ejec_->aviso().empty()) informar(this, QString::fromStdString(ejec_->aviso()));
}

void myapp::recolocar() {
  ejec_->parametrizar();
  zd_->hasta_indice();
}

bool myapp::restaurar(bool con_estado) {
  infoC_.restaurar();
  infoV_.restaurar();
  if (!ejec_->construir()) return false;
  zd_->programa_return();
  if (con_estado) estado();
  avisar_construccion();
  return true;
}

void myapp::consultar() { interfaz::consultar(*this, infoG_).exec(); }

void myapp::guardar() { interfaz::guardar(*this, infoG_).exec(); }

void myapp::editar() {
  if (!activacion_) return;
  auto dialogo = edicion::abrir(*this, infoG_);
  if (dialogo) dialogo->exec();
}

void myapp::visualizacion() {
  if (activacion_) interfaz::visualizacion(*this, infoV_, *ejec_, *zd_).exec();
}

void myapp::construccion() {
  if (activacion_) interfaz::construccion(*this, infoC_).exec();
}

void myapp::detalles() {
  if (activacion_) interfaz::detalles(*this).exec();
}

void myapp::ayuda_teclas() { interfaz::ayuda_teclas(*this).exec(); }

void myapp::acerca_de() { interfaz::acerca_de(*this).exec(); }

void myapp::imprimir() { interfaz::imprimir(*this); }

void myapp::exportar() { interfaz::exportar(*this); }

void myapp::editar_programa() { editar_fichero(infoG_.programa); }

void myapp::editar_objetivo() { editar_fichero(infoG_.objetivo); }

void myapp::abrir_ejemplo(const example& ejemplo) {
  const std::string programa = infoG_.programa, objetivo = infoG_.objetivo;
  infoG_.programa = ejemplo.programa.string();
  infoG_.objetivo = ejemplo.objetivo.string();
  if (reconstruir()) {
    activacion_ = true;
    return;
  }
  infoG_.programa = programa;
  infoG_.objetivo = objetivo;
}

void myapp::guia() { mostrar_guia(this); }

void myapp::editar_fichero(const std::string& ruta) {
  if (!activacion_) return;
  if (!ejecutar_editor(QString::fromStdString(infoG_.mi_editor), QString::fromStdString(ruta))) {
    informar(this, texto("error_creacion_arbol", {std::string("editor failed")}));
    return;
  }
  if (!ejec_->construir()) return;
  zd_->hasta_indice();
  avisar_construccion();
}

}  // namespace interfaz
