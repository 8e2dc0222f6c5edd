// The drawing area: the tree's scene on the canvas, the double clicks on it and the two small windows.
#include "dibujo/zona_dibujo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "configuracion/idioma.h"
#include "dibujo/qpainter_target.h"
#include "dibujo/texto.h"
#include "dibujo/ventanas.h"
#include "escena/medida_texto.h"
#include "resolucion/unifica_sf.h"

namespace dibujo {

zona_dibujo::zona_dibujo(lienzo& lienzoArbol, escena::recorrido<escena::informacion_arbol>& recArbol,
                         escena::recorrido<escena::informacion_programa>& recProg,
                         configuracion::informacion_visualizacion& infoV,
                         configuracion::informacion_construccion& infoC, configuracion::informacion_general& infoG,
                         configuracion::informacion_colores& infoCol)
    : tree_scene(lienzoArbol.scene(), recArbol, recProg, infoV, infoC, infoG, infoCol), lienzoArbol(lienzoArbol) {
  double_click_ = QObject::connect(&lienzoArbol, &lienzo::double_clicked, &lienzoArbol,
                                   [this](std::int32_t id) { on_double_click(id); });
  click_ =
      QObject::connect(&lienzoArbol, &lienzo::clicked, &lienzoArbol, [this](std::int32_t id) { on_click(id); });
  lienzoArbol.set_hover_text([this](std::int32_t id) { return QString::fromStdString(explica_doble_clic(id)); });
}

// The slots and the hover function capture `this`; left in place, the canvas would call into a
// destroyed object at the next click or hover.
zona_dibujo::~zona_dibujo() {
  QObject::disconnect(double_click_);
  QObject::disconnect(click_);
  lienzoArbol.set_hover_text(nullptr);
}

void zona_dibujo::changed() {
  lienzoArbol.changed();
  // The selection stays highlighted where its node is drawn now, and goes when it is not drawn.
  std::optional<escena::rect> selected = seleccionado_ ? node_box(seleccionado_) : std::nullopt;
  if (!selected) seleccionado_ = 0;
  lienzoArbol.set_highlight(selected);
  pin_listing();
  if (frame_state frame = caja(); frame.shown) lienzoArbol.show_area(frame.caja);
  else if (indice() == 1) mostrar_raiz();  // the root alone, drawn afresh
  if (al_cambiar_) al_cambiar_();
}

void zona_dibujo::pin_listing() {
  // The listing stays in view beside the tree: the clauses its arc labels number.
  std::optional<escena::rect> listing;
  const escena::escena& scene = lienzoArbol.scene();
  for (long long i = 1; i <= recProg.longitud(); ++i) {
    const escena::informacion_programa& clausula = *recProg.elemento(i);
    for (const std::int32_t id : {clausula.circulo_id, clausula.texto_id}) {
      if (id < 0 || id >= scene.size()) continue;
      const escena::rect box = scene.bounds_of(scene.at(id));
      listing = listing ? listing->united(box) : box;
    }
  }
  // Within it, the clause that made the selected node, or the node drawn last while stepping.
  std::optional<escena::rect> focus;
  if (const escena::informacion_programa* clausula = recProg.elemento(iluminado())) {
    const std::int32_t id = clausula->texto_id;
    if (id >= 0 && id < scene.size() && scene.at(id).text_data == clausula->texto.data())
      focus = scene.bounds_of(scene.at(id));
  }
  lienzoArbol.set_pinned(listing, focus);
}

// ---- where nodes are, selection, finding, collapsing

bool zona_dibujo::drawn_text(const escena::informacion_arbol& item) const {
  const escena::escena& scene = lienzoArbol.scene();
  const std::int32_t id = item.texto_objetivo.id;
  if (id < 0 || id >= scene.size()) return false;
  // The graphical must still be this item's: a drawing made since may have reused the id. A node's text
  // is the one graphical tagged with its number as a node text.
  const escena::graphical& g = scene.at(id);
  return g.tag == item.numero_nodo && g.tag_kind == node_text;
}

std::optional<escena::rect> zona_dibujo::node_box(int nodo) const {
  const escena::informacion_arbol* item = recArbol.elemento(nodo);
  const escena::escena& scene = lienzoArbol.scene();
  scene.make_owner(nodo);  // a node of a large tree waiting to be drawn is drawn now
  if (!item || !drawn_text(*item)) return std::nullopt;
  return scene.bounds_of(scene.at(item->texto_objetivo.id));
}

void zona_dibujo::mostrar_raiz() {
  if (auto box = node_box(1)) lienzoArbol.show_area(*box);
}

void zona_dibujo::seleccionar(int nodo) {
  std::optional<escena::rect> box = node_box(nodo);
  seleccionado_ = box ? nodo : 0;
  lienzoArbol.set_highlight(box);
  // The clause that made the node is lit in the listing, as stepping lights it.
  if (box) iluminar_clausula_de(nodo);
  if (box) lienzoArbol.show_area(*box);
  pin_listing();
}

// Steps hidden in a collapsed subtree have no box and are passed over: with indice() at 7 and
// nodes 6 and 7 hidden, the answer is 5.
int zona_dibujo::nodo_actual() const {
  if (seleccionado_ != 0) return seleccionado_;
  if (!caja().shown) return 0;
  // The frame stands round the node drawn last.
  for (long long k = indice(); k >= 1; --k)
    if (node_box(static_cast<int>(k))) return static_cast<int>(k);
  return 0;
}

// The coordinates must be recomputed before hasta_indice draws with them. Until usar_items has
// been called there are no items to recompute, and the tree is just redrawn.
bool zona_dibujo::reveal(int nodo) {
  if (!plegado_.descubrir(recArbol, nodo)) return false;
  if (items_) items_->parametrizar();
  hasta_indice();
  return true;
}

// The node must lie within both the steps shown and the items stored. The result of reveal is not
// needed: a node that was already visible is as good as one just uncovered, and seleccionar
// settles whether it is drawn.
bool zona_dibujo::ir_a_nodo(int nodo) {
  if (nodo < 1 || nodo > indice() || nodo > recArbol.longitud()) return false;
  reveal(nodo);
  seleccionar(nodo);
  // Past this test node_box(nodo) has a value, which the dereference below relies on.
  if (seleccionado_ != nodo) return false;
  // Looked for, it is to be read.
  lienzoArbol.show_area(*node_box(nodo), true);
  return true;
}

bool zona_dibujo::buscar_siguiente(const std::string& texto) {
  const long long last = std::min(indice(), recArbol.longitud());
  if (texto.empty() || last < 1) return false;
  std::string text;  // each node's, made in turn: the items keep none
  for (long long i = 1; i <= last; ++i) {
    const long long k = (seleccionado_ + i - 1) % last + 1;
    text.clear();
    recArbol.elemento(k)->append_texto_completo(text);
    std::string_view goal = text;
    // The goal, not the node number before it.
    if (auto number_end = goal.find(") "); number_end != std::string_view::npos)
      goal.remove_prefix(number_end + 2);
    if (goal.find(texto) != std::string_view::npos) return ir_a_nodo(static_cast<int>(k));
  }
  return false;
}

bool zona_dibujo::plegar_desplegar(int nodo) {
  if (!plegado_.alternar(recArbol, nodo)) return false;
  if (items_) items_->parametrizar();
  hasta_indice();
  seleccionar(nodo);
  return true;
}

void zona_dibujo::on_click(std::int32_t id) {
  const escena::escena& scene = lienzoArbol.scene();
  const escena::graphical* g = id >= 0 ? &scene.at(id) : nullptr;
  const bool node = g && (g->tag_kind == node_text || g->tag_kind == collapsed_subtree);
  seleccionar(node ? g->tag : 0);
}

std::string zona_dibujo::explica_doble_clic(std::int32_t id) const {
  const escena::escena& scene = lienzoArbol.scene();
  if (id < 0 || id >= scene.size()) return {};
  const escena::graphical& g = scene.at(id);
  switch (g.tag_kind) {
    case node_text: {
      // A goal cut to its width is read whole here.
      const std::string hint = dibujo::texto("doble_clic_objetivo").toStdString();
      const escena::informacion_arbol* item = recArbol.elemento(g.tag);
      if (!item || item->texto_objetivo.id != id) return hint;
      const std::string whole = texto_entero(*item);
      return whole == g.text() ? hint : whole + "\n\n" + hint;
    }
    case arc_label: {
      const escena::informacion_arbol* item = recArbol.elemento(g.tag);
      if (!item) return {};
      return dibujo::texto(subsidiary_step(*item) ? "doble_clic_paso" : "doble_clic_unificacion").toStdString();
    }
    case listing_text: return dibujo::texto("doble_clic_ruptura").toStdString();
    case collapsed_subtree: return dibujo::texto("doble_clic_desplegar").toStdString();
    default: return {};
  }
}

// ---- double clicks and the small windows

void zona_dibujo::on_double_click(std::int32_t id) {
  const escena::escena& scene = lienzoArbol.scene();
  const escena::graphical& g = scene.at(id);
  switch (g.tag_kind) {
    case node_text: {
      const escena::informacion_arbol* item = recArbol.elemento(g.tag);
      std::string shown = item ? texto_entero(*item) : std::string(g.text());
      if (item && item->con_variables && item->indice >= 1 &&
          static_cast<std::size_t>(item->indice) <= item->objetivo.size()) {
        const std::string& negated = item->objetivo[static_cast<std::size_t>(item->indice) - 1];
        shown += "\n\n" + dibujo::texto("negacion_con_variables", {negated}).toStdString();
      }
      mostrar_objetivo(shown);
      return;
    }
    case arc_label: {
      // The label must belong to the tree in the store now (not one replaced since it was drawn).
      const escena::informacion_arbol* item = recArbol.elemento(g.tag);
      if (!item || !drawn_text(*item)) return;
      if (subsidiary_step(*item)) {
        mostrar_objetivo(explain_subsidiary_step(*item));
        return;
      }
      if (const escena::informacion_programa* clausula = escena::clausula_del_listado(recProg, item->clausula))
        alg_uni_rob(*item, *clausula);
      return;
    }
    case listing_text: {
      escena::informacion_programa* clausula = recProg.elemento(g.tag);
      if (!clausula || clausula->texto_id != id || scene.at(id).text_data != clausula->texto.data()) return;
      toggle_break_point(*clausula);
      return;
    }
    case collapsed_subtree: plegar_desplegar(g.tag); return;
    default: return;
  }
}

// Why the step below a \\+ or findall/3 node was taken, in the user's language.
std::string zona_dibujo::explain_subsidiary_step(const escena::informacion_arbol& item) {
  const std::string& literal = item.objetivo_padre;
  if (literal.starts_with("\\+")) {
    std::string negated = literal.substr(2);
    return dibujo::texto("paso_negacion", {negated, negated}).toStdString();
  }
  return dibujo::texto("paso_findall", {literal}).toStdString();
}

void zona_dibujo::mostrar_objetivo(const std::string& texto) {
  auto* etiqueta_texto = new QLabel(QString::fromStdString(texto));
  etiqueta_texto->setFont(canvas_font(12));
  etiqueta_texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
  mostrar_ventana(&lienzoArbol, dibujo::texto("objetivo"), etiqueta_texto, dibujo::texto("aceptar"));
}

void zona_dibujo::alg_uni_rob(const escena::informacion_arbol& item,
                              const escena::informacion_programa& clausula) {
  resolucion::trace_node nodo;
  nodo.nivel = item.nivel;
  if (item.referencia_padre) nodo.objetivo_previo = item.referencia_padre->objetivo;
  nodo.objetivo_padre = item.objetivo_padre;
  nodo.sustitucion = item.sustitucion;
  nodo.exito = item.tipo_nodo == resolucion::tipo_nodo::exito;
  nodo.objetivo = item.objetivo;
  resolucion::trace_clause clause{clausula.numero_nodo, clausula.cabeza, clausula.cuerpo};
  resolucion::or_failure<std::string> traza =
      resolucion::unificasf(nodo, clause, configuracion::idioma::instancia());
  if (auto* fallo = std::get_if<resolucion::failure_message>(&traza)) {
    informar_fallo(&lienzoArbol, *fallo);
    return;
  }

  auto* vista = new QPlainTextEdit;
  vista->setReadOnly(true);
  vista->setLineWrapMode(QPlainTextEdit::NoWrap);
  vista->setFont(canvas_font(12));
  vista->setPlainText(QString::fromStdString(std::get<std::string>(traza)));
  bool chico = infoG.editor_interno == "chico";
  int columns = chico ? 65 : 85, lines = chico ? 20 : 28;
  int frame = 2 * (vista->frameWidth() + static_cast<int>(vista->document()->documentMargin())) + 4;
  vista->setFixedSize(static_cast<int>(std::ceil(columns * escena::line_width("m", 12))) + frame,
                      static_cast<int>(std::ceil(lines * escena::line_height(12))) + frame);
  vista->moveCursor(QTextCursor::Start);
  mostrar_ventana(&lienzoArbol, dibujo::texto("pasos_de_resolucion"), vista, dibujo::texto("aceptar"));
}

}  // namespace dibujo
