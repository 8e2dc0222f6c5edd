#include "interfaz/myapp.h"

#include <QLabel>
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
#include "interfaz/impresion.h"
#include "interfaz/informar.h"
#include "interfaz/teclado.h"
#include "interfaz/visualizacion.h"

namespace interfaz {

myapp::myapp() {
  setWindowTitle(QString::fromUtf8(titulo_programa));
  infoG_.programa = buscar_dato("ejemplos/programa.pl").string();
  infoG_.objetivo = buscar_dato("ejemplos/objetivo.pl").string();
  aviso_inicio_ = QString::fromStdString(
      read_startup_file(buscar_dato("arbolex.ini"), infoG_, infoC_, infoCol_));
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
  for (const QString& aviso : {aviso_inicio_, aviso_idioma})
    if (!aviso.isEmpty()) informar(this, aviso);
  if (!reconstruir()) return false;
  activacion_ = true;
  return true;
}

void myapp::estado() { linea_estado_->setText(barra_estado(infoG_, infoC_)); }

QString myapp::texto_estado_actual() const { return linea_estado_->text(); }

QWidget* myapp::lienzoArbol() const { return lienzoArbol_; }

bool myapp::reconstruir(bool solo_raiz) {
  if (!ejec_->construir()) return false;
  if (solo_raiz)
    zd_->iniciar();
  else
    zd_->programa_return();
  estado();
  return true;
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

void myapp::editar_fichero(const std::string& ruta) {
  if (!activacion_) return;
  if (!ejecutar_editor(QString::fromStdString(infoG_.mi_editor), QString::fromStdString(ruta))) {
    informar(this, texto("error_creacion_arbol", {std::string("editor failed")}));
    return;
  }
  if (!ejec_->construir()) return;
  zd_->hasta_indice();
}

}  // namespace interfaz
