// The display commands: which nodes are revealed, in what order, and what is framed and lit meanwhile.
#include "escena/reveal_model.h"

#include <algorithm>

namespace escena {
namespace {

bool is_success(const informacion_arbol& item) { return item.tipo_nodo == resolucion::tipo_nodo::exito; }

}  // namespace

reveal_model::reveal_model(view& shown, recorrido<informacion_arbol>& recArbol,
                           const recorrido<informacion_programa>& recProg,
                           const configuracion::informacion_general& infoG,
                           const configuracion::informacion_colores& infoCol)
    : shown_(shown), recArbol(recArbol), recProg(recProg), infoG(infoG), infoCol(infoCol) {}

void reveal_model::programa_return() {
  shown_.hide_frame();
  indice_ = infoG.numero_nodos;
  colorear_nodo_programa(0, listing_colour());
  shown_.restart();
  draw_from(1);
}

void reveal_model::iniciar() {
  shown_.hide_frame();
  colorear_nodo_programa(0, listing_colour());
  shown_.restart();
  indice_ = 1;
  if (informacion_arbol* raiz = recArbol.elemento(1)) shown_.draw(*raiz);
}

void reveal_model::paso_a_paso() {
  rgb colour = color(infoCol.colorPasoAPaso);
  shown_.set_frame_pen(2.0, colour);
  step(colour);
}

void reveal_model::hasta_exito() { step_until(color(infoCol.colorHastaExito), is_success); }

bool reveal_model::hasta_punto_de_ruptura() {
  const auto at_break_point = [this](const informacion_arbol& item) {
    const informacion_programa* clausula =
        item.clausula != 0 ? clausula_del_listado(recProg, item.clausula) : nullptr;
    return clausula && clausula->activado;
  };
  // Stepping starts again at the root once everything is shown, and passes over collapsed subtrees.
  const long long last = std::min<long long>(infoG.numero_nodos, recArbol.longitud());
  bool ahead = false;
  for (long long k = indice_ >= infoG.numero_nodos ? 1 : indice_ + 1; k <= last && !ahead; ++k) {
    const informacion_arbol& item = *recArbol.elemento(k);
    bool hidden = false;
    for (const informacion_arbol* a = item.referencia_padre; a && !hidden; a = a->referencia_padre)
      hidden = a->plegado().ultimo >= k;
    ahead = !hidden && at_break_point(item);
  }
  if (!ahead) return false;
  step_until(color(infoCol.colorHastaPuntoRuptura), at_break_point);
  return true;
}

std::optional<reveal_model::shown_part> reveal_model::mostrado() const {
  if (indice_ >= infoG.numero_nodos) return std::nullopt;
  shown_part part{.nodos = indice_};
  const long long last = std::min(indice_, recArbol.longitud());
  for (long long k = 1; k <= last; ++k) part.profundidad = std::max(part.profundidad, recArbol.elemento(k)->nivel);
  return part;
}

// Steps with the frame in `colour` until `stop` holds for the node shown; after the last node the
// frame goes and the listing is lit no more.
void reveal_model::step_until(rgb colour, const std::function<bool(const informacion_arbol&)>& stop) {
  shown_.set_frame_pen(2.0, colour);
  for (;;) {
    const informacion_arbol* item = step(colour);
    if (!item || stop(*item)) break;
    if (indice_ >= infoG.numero_nodos) {
      shown_.hide_frame();
      colorear_nodo_programa(0, listing_colour());
      break;
    }
  }
}

void reveal_model::hasta_indice() {
  colorear_nodo_programa(0, listing_colour());
  shown_.restart();
  draw_from(1);
}

// Draws items i ... indice.
void reveal_model::draw_from(long long i) {
  long long last = std::min(indice_, recArbol.longitud());
  if (i == 1 && indice_ >= infoG.numero_nodos) {
    for (long long k = 1; k <= last; ++k) k = draw_shown(*recArbol.elemento(k), true);
    shown_.drawn_later();
    return;
  }
  shown_.reserve_for(std::max(0LL, last - i + 1));
  for (long long k = std::max(1LL, i); k <= last; ++k) k = draw_shown(*recArbol.elemento(k));
}

// Draws an item, and when it is collapsed passes over its subtree; a branch left out is passed over
// whole. Returns the number of the last node dealt with.
long long reveal_model::draw_shown(informacion_arbol& item, bool later) {
  if (item.oculto_hasta() != 0) return item.oculto_hasta();
  if (later) shown_.draw_later(item);
  else shown_.draw(item);
  return std::max(item.numero_nodo, item.plegado().ultimo);
}

// One step of the stepping commands: the next item, after the last one the root on a fresh canvas.
const informacion_arbol* reveal_model::step(rgb colour) {
  long long k = indice_ + 1;
  if (k > infoG.numero_nodos) {
    shown_.restart();
    k = 1;
  }
  informacion_arbol* item = recArbol.elemento(k);
  // A node in a collapsed subtree, or in a branch left out, is passed over with it.
  while (item) {
    int past = 0;
    for (const informacion_arbol* a = item; a; a = a->referencia_padre) {
      if (a->oculto_hasta() >= k) past = std::max(past, a->oculto_hasta());
      if (a != item && a->plegado().ultimo >= k) past = std::max(past, a->plegado().ultimo);
    }
    if (past == 0) break;
    item = recArbol.elemento(k = past + 1);
  }
  if (k > infoG.numero_nodos) {
    indice_ = infoG.numero_nodos;
    return step(colour);
  }
  indice_ = k;
  if (!item) return nullptr;
  colorear_nodo_programa(item->clausula, colour);
  indice_ = draw_shown(*item);
  return item;
}

void reveal_model::colorear_nodo_programa(int clausula, rgb colour) {
  if (iluminado_ != 0) shown_.colour_clause(iluminado_, listing_colour());
  if (clausula != 0) shown_.colour_clause(clausula, colour);
  iluminado_ = clausula;
}

void reveal_model::iluminar_clausula_de(int nodo) {
  if (const informacion_arbol* item = recArbol.elemento(nodo))
    colorear_nodo_programa(item->clausula, color(infoCol.colorPasoAPaso));
}

}  // namespace escena
