// The execution controller: a build with the busy cursor, a failure in a message box.
#include "dibujo/ejecucion.h"

#include <QApplication>
#include <exception>
#include <new>
#include <random>

#include "configuracion/build_settings.h"
#include "configuracion/idioma.h"
#include "configuracion/presupuesto_nodos.h"
#include "dibujo/ventanas.h"
#include "resolucion/broken_listing.h"
#include "resolucion/resolver.h"
#include "resolucion/source_file.h"
#include "resolucion/syntax_message.h"

namespace dibujo {
namespace {

// About what the items of one drawn node take: its text, the arc to its parent and the arc's label.
constexpr std::size_t item_bytes_per_node = 512;

// Shows the busy cursor for as long as it lives: every way out of a build restores the normal one.
class busy_cursor {
 public:
  // Qt keeps override cursors on a stack, so this push must be matched by exactly one
  // restoreOverrideCursor.
  busy_cursor() { QApplication::setOverrideCursor(cursores().second); }
  ~busy_cursor() { restore(); }
  // May be called early and again by the destructor: shown_ makes the second call do nothing, so
  // no cursor pushed by someone else is popped.
  void restore() {
    if (shown_) QApplication::restoreOverrideCursor();
    shown_ = false;
  }

 private:
  bool shown_ = true;
};

}  // namespace

std::pair<Qt::CursorShape, Qt::CursorShape> cursores() { return {Qt::ArrowCursor, Qt::WaitCursor}; }

ejecucion::ejecucion(QWidget* miAplicacion, configuracion::informacion_general& infoG,
                     configuracion::informacion_visualizacion& infoV,
                     configuracion::informacion_construccion& infoC, configuracion::informacion_colores& infoCol,
                     escena::recorrido<escena::informacion_arbol>& recArbol,
                     escena::recorrido<escena::informacion_programa>& recProg)
    : tree_items(infoG, infoV, infoCol, recArbol, recProg),
      miAplicacion(miAplicacion),
      infoC(infoC),
      azar_(std::random_device{}()) {}

bool ejecucion::construir(resolucion::display_tree* copia) {
  busy_cursor cursor;
  resolucion::build_request request =
      configuracion::build_request_for(infoG, infoC, configuracion::presupuesto_nodos(infoC), azar_);
  // The program keeps every node's drawn item, with its texts in UTF-16, and with `copia` the display
  // record too; the items are made as the nodes are handed over, so no other record is kept.
  request.kept_after.per_node = (copia ? sizeof(resolucion::display_node) : 0) + item_bytes_per_node;
  request.kept_after.per_text_byte = (copia ? 3 : 2);

  listado_erroneo_ = false;
  resolucion::failure_message fallo;
  try {
    auto result =
        resolucion::build_and_lay_out(request, resolucion::leer_fuentes(request.objetivo, request.programa));
    if (auto* construido = std::get_if<resolucion::built_tree>(&result)) {
      if (copia) *copia = resolucion::display_tree_of(*construido);
      // The items are made as the nodes are handed over: no whole display tree is kept.
      cargar(*construido);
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
  // A program that does not read is shown as far as it reads, the error's line marked.
  if (resolucion::is_syntax_message(fallo) && std::get<std::string>(fallo.args[0]) == request.programa)
    if (auto texto = resolucion::leer_fuente(request.programa); std::holds_alternative<std::string>(texto))
      if (auto listado = resolucion::listing_before_error(std::get<std::string>(texto))) {
        cargar_listado_erroneo(std::move(*listado));
        listado_erroneo_ = true;
      }
  informar_fallo(miAplicacion, fallo);
  return false;
}

}  // namespace dibujo
