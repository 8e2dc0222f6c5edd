// The execution controller: a build with the busy cursor, a failure in a message box.
#include "dibujo/ejecucion.h"

#include <QApplication>
#include <exception>
#include <new>
#include <random>

#include "dibujo/ventanas.h"
#include "configuracion/idioma.h"
#include "configuracion/presupuesto_nodos.h"
#include "resolucion/resolver.h"

namespace dibujo {
namespace {

// Shows the busy cursor for as long as it lives: every way out of a build restores the normal one.
class busy_cursor {
 public:
  busy_cursor() { QApplication::setOverrideCursor(cursores().second); }
  ~busy_cursor() { restore(); }
  void restore() {
    if (shown_) QApplication::restoreOverrideCursor();
    shown_ = false;
  }

 private:
  bool shown_ = true;
};

resolucion::busqueda regla_busqueda(const std::string& nombre) {
  if (nombre == "arriba") return resolucion::busqueda::arriba;
  if (nombre == "abajo") return resolucion::busqueda::abajo;
  return resolucion::busqueda::indeterminada;
}

resolucion::seleccion regla_seleccion(const std::string& nombre) {
  if (nombre == "izquierda") return resolucion::seleccion::izquierda;
  if (nombre == "derecha") return resolucion::seleccion::derecha;
  return resolucion::seleccion::indeterminada;
}

}  // namespace

std::pair<Qt::CursorShape, Qt::CursorShape> cursores() { return {Qt::ArrowCursor, Qt::WaitCursor}; }

ejecucion::ejecucion(QWidget* miAplicacion, configuracion::informacion_general& infoG,
                     configuracion::informacion_visualizacion& infoV, configuracion::informacion_construccion& infoC,
                     configuracion::informacion_colores& infoCol, escena::recorrido<escena::informacion_arbol>& recArbol,
                     escena::recorrido<escena::informacion_programa>& recProg)
    : tree_items(infoG, infoV, infoCol, recArbol, recProg), miAplicacion(miAplicacion), infoC(infoC),
      azar_(std::random_device{}()) {}

bool ejecucion::construir(resolucion::display_tree* copia) {
  busy_cursor cursor;
  resolucion::build_request request(azar_);
  request.objetivo = infoG.objetivo;
  request.programa = infoG.programa;
  request.nivel = infoC.nivel;
  request.regla_busqueda = regla_busqueda(infoC.regla_busqueda);
  request.regla_seleccion = regla_seleccion(infoC.regla_seleccion);
  request.deteccion_ciclos = infoC.deteccion_ciclos == "si";
  request.negacion = infoC.negacion_activada();
  request.unknown_procedures = infoC.unknown_fails() ? resolucion::desconocido::fallo : resolucion::desconocido::error;
  request.after_error = infoC.after_error_continues() ? resolucion::tras_error::seguir : resolucion::tras_error::parar;
  request.max_nodes = configuracion::presupuesto_nodos(infoC).max_nodos;

  resolucion::failure_message fallo;
  try {
    resolucion::result_of_build result = resolucion::resolver_xpce(request);
    if (auto* arbol = std::get_if<resolucion::display_tree>(&result)) {
      if (copia) *copia = *arbol;
      cargar(std::move(*arbol));
      return true;
    }
    fallo = std::get<resolucion::failure_message>(std::move(result));
  } catch (const std::bad_alloc&) {
    fallo = {"error_falta_memoria", {}};
  } catch (const std::exception&) {
    // What a library says is neither in the user's language nor meant for the user.
    fallo = {"error_creacion_arbol", {configuracion::idioma::instancia().texto("error_desconocido")}};
  }
  cursor.restore();
  informar_fallo(miAplicacion, fallo);
  return false;
}

}  // namespace dibujo
