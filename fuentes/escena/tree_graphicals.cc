// The graphicals of the tree: each node's text, frame, arc and label, the collapsed boxes and the
// subsidiary trees' frames, and the listing with the rule indicator.
#include "escena/tree_graphicals.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "escena/arc_label.h"
#include "escena/medida_texto.h"
#include "escena/text_layout.h"
#include "escena/texto_mostrado.h"

namespace escena {
namespace {

constexpr rgb rojo = 0xff0000;

// Arrowheads of a rule-indicator line: at the second end, the first, or both for a random rule.
template <class Rule>
arrowheads rule_arrows(Rule regla, Rule hacia_segundo, Rule hacia_primero) {
  if (regla == hacia_segundo) return arrowheads::second;
  if (regla == hacia_primero) return arrowheads::first;
  return arrowheads::both;
}

graphical line(double x1, double y1, double x2, double y2, arrowheads arrows) {
  graphical g;
  g.kind = graphical_kind::line;
  g.x = x1;
  g.y = y1;
  g.w = static_cast<float>(x2 - x1);
  g.h = static_cast<float>(y2 - y1);
  g.arrows = arrows;
  return g;
}

graphical circle(double x, double y, double d, double pen, bool filled, rgb fill) {
  graphical g;
  g.kind = graphical_kind::circle;
  g.x = x;
  g.y = y;
  g.w = g.h = static_cast<float>(d);
  g.pen = static_cast<std::uint8_t>(pen);
  g.filled = filled;
  g.fill = fill;
  return g;
}

graphical text(double x, double y, std::string_view contenido, double points, rgb colour, text_align align) {
  graphical g;
  g.kind = graphical_kind::text;
  g.x = x;
  g.y = y;
  g.set_text(contenido);
  g.points = static_cast<std::uint8_t>(points);
  g.colour = colour;
  g.align = align;
  return g;
}

}  // namespace

tree_graphicals::tree_graphicals(escena& scene, recorrido<informacion_arbol>& recArbol,
                                 recorrido<informacion_programa>& recProg,
                                 const configuracion::informacion_visualizacion& infoV,
                                 const configuracion::informacion_construccion& infoC,
                                 const configuracion::informacion_general& infoG,
                                 const configuracion::informacion_colores& infoCol)
    : scene_(scene),
      recArbol(recArbol),
      recProg(recProg),
      infoV(infoV),
      infoC(infoC),
      infoG(infoG),
      infoCol(infoCol),
      caja_{0.0, 0.0, 50.0, 25.0},
      clause_step_colour_(color(infoCol.unificacion)),
      builtin_step_colour_(color(infoCol.unificacion_primitiva)) {}

double tree_graphicals::font_points() const { return infoV.fuente; }

// Room for `nodes` more nodes: a text, its arc label and its arc, which fitted to the texts runs in up
// to three lines; growing the array of a large drawing would copy it.
void tree_graphicals::reserve_for(long long nodes) {
  const long long each = infoV.fits_texts() ? 5 : 3;
  scene_.reserve(static_cast<std::size_t>(scene_.size() + each * nodes));
}

// Clears the canvas and draws the listing.
void tree_graphicals::restart() {
  clause_step_colour_ = color(infoCol.unificacion);
  builtin_step_colour_ = color(infoCol.unificacion_primitiva);
  scene_.clear();
  shown_.clear();
  waiting_.clear();
  now_.clear();
  made_.clear();
  framed_until_ = 0;
  scene_.anchor(recArbol.anchor());
  draw_rule_indicator(draw_listing(0.0));
}

// ---- a whole tree, its nodes made when looked at

// Each node is sorted as it comes, while it is at hand: a subsidiary tree's frame is sized from its nodes,
// and a collapsed node draws a box of its own, so those few are drawn at once and the rest wait.
void tree_graphicals::draw_later(const informacion_arbol& item) {
  const std::int32_t numero = item.numero_nodo;
  // A large tree's lists are made at their size: grown, they would be copied a few times over.
  if (shown_.empty()) {
    shown_.reserve(static_cast<std::size_t>(recArbol.longitud()));
    waiting_.reserve(static_cast<std::size_t>(recArbol.longitud()));
  }
  shown_.push_back(numero);
  if (item.subsidiaria) framed_until_ = std::max(framed_until_, item.marco_ultimo());
  (numero <= framed_until_ || item.plegado().ultimo != 0 ? now_ : waiting_).push_back(numero);
}

void tree_graphicals::drawn_later() {
  std::vector<std::int32_t> now = std::move(now_);
  now_.clear();
  if (shown_.size() <= eager_limit_) {
    std::vector<std::int32_t> shown = std::move(shown_);
    shown_.clear();
    waiting_.clear();
    reserve_for(static_cast<long long>(shown.size()));
    for (const std::int32_t numero : shown) imprimir_informacion(*recArbol.elemento(numero));
    return;
  }
  made_.assign(static_cast<std::size_t>(recArbol.longitud()) + 1, false);
  scene_.wait_for(*this);
  for (const std::int32_t numero : now) make_number(numero, false);
  make_number(shown_.back(), true);
}

void tree_graphicals::make_number(std::int32_t numero, bool moves_frame) {
  if (made_[static_cast<std::size_t>(numero)]) return;
  // The nodes it hangs from come first: its arc starts at its parent's text.
  std::vector<informacion_arbol*> chain;
  for (informacion_arbol* item = recArbol.elemento(numero);
       item && !made_[static_cast<std::size_t>(item->numero_nodo)];
       item = const_cast<informacion_arbol*>(item->referencia_padre))
    chain.push_back(item);
  const std::optional<graphical> frame = scene_.frame() ? std::optional<graphical>(*scene_.frame()) : std::nullopt;
  const rect caja = caja_;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    made_[static_cast<std::size_t>((*it)->numero_nodo)] = true;
    imprimir_informacion(**it);
  }
  if (moves_frame) return;
  caja_ = caja;
  if (frame) scene_.set_frame(*frame);
  else scene_.remove_frame();
}

void tree_graphicals::make_owner(std::int32_t owner) {
  if (owner >= 1 && static_cast<std::size_t>(owner) < made_.size()) make_number(owner, false);
}

// Drawn again from the start, every node in order: a drawing made whole this way is the one made at once.
void tree_graphicals::make_all() {
  if (waiting_.empty()) return;
  std::vector<std::int32_t> shown = std::move(shown_);
  // The listing keeps the colours it was lit in.
  std::vector<rgb> colours;
  for (long long i = 1; i <= recProg.longitud(); ++i) {
    const std::int32_t id = recProg.elemento(i)->texto_id;
    colours.push_back(id >= 0 && id < scene_.size() ? scene_.at(id).colour : negro);
  }
  const std::optional<graphical> frame = scene_.frame() ? std::optional<graphical>(*scene_.frame()) : std::nullopt;
  const rect caja = caja_;
  restart();
  for (long long i = 1; i <= recProg.longitud(); ++i)
    scene_.set_colour(recProg.elemento(i)->texto_id, colours[static_cast<std::size_t>(i - 1)]);
  reserve_for(static_cast<long long>(shown.size()));
  for (const std::int32_t numero : shown) imprimir_informacion(*recArbol.elemento(numero));
  caja_ = caja;
  if (frame) scene_.set_frame(*frame);
  else scene_.remove_frame();
}

rect tree_graphicals::text_box(const informacion_arbol& item) const {
  const double points = font_points();
  text_size size{item.ancho_texto, item.alto_texto};
  if (item.ancho_texto < 0) size = medir_texto(texto_mostrado(item, infoV, sketch_buffer_), points);
  double y = item.coordenada_y;
  if (!infoV.fits_texts() && !infoV.alineacion_objetivos)
    y += item.arriba_o_abajo == posicion::arriba ? size.h / 2 : -size.h / 2;
  const auto w = static_cast<double>(static_cast<float>(size.w));
  return {infoG.desplazamiento + item.coordenada_x - size.w / 2, y, w,
          static_cast<double>(static_cast<float>(size.h))};
}

waiting_nodes::place tree_graphicals::place_of(std::int32_t i) const {
  const std::int32_t numero = waiting_[static_cast<std::size_t>(i)];
  const informacion_arbol& item = *recArbol.elemento(numero);
  const informacion_arbol* padre = item.referencia_padre;
  return {text_box(item), item.texto_objetivo.color,
          infoG.desplazamiento + (padre ? padre->coordenada_x : item.coordenada_x),
          made_[static_cast<std::size_t>(numero)]};
}

node_sketch tree_graphicals::sketch(std::int32_t i) const {
  const informacion_arbol& item = *recArbol.elemento(waiting_[static_cast<std::size_t>(i)]);
  const double points = font_points();
  node_sketch s;
  s.text = text_box(item);
  s.text_lines = static_cast<std::uint8_t>(std::clamp(std::lround(s.text.h / line_height(points)), 1L, 255L));
  s.points = static_cast<std::uint8_t>(points);
  s.colour = item.texto_objetivo.color;
  s.arc_from = s.arc_to = {s.text.x + s.text.w / 2, s.text.y};
  const informacion_arbol* padre = item.referencia_padre;
  if (!padre) return s;
  const rect from = text_box(*padre);
  s.arc_from = {from.x + from.w / 2, from.bottom()};
  s.dashed = item.subsidiaria;
  s.label_colour = label_colour(item);
  const double x = infoG.desplazamiento + item.coordenada_x;
  if (infoV.fits_texts()) {
    const double height = line_height(points);
    s.label = {x - item.ancho_etiqueta / 2, row_at(item.coordenada_y).top - label_to_node - height,
               static_cast<double>(item.ancho_etiqueta), height};
    return s;
  }
  label_text(item, sketch_buffer_);
  const text_size lsize = medir_texto(sketch_buffer_, points);
  const double middle_y = (padre->coordenada_y + item.coordenada_y) / 2;
  s.label = {infoG.desplazamiento + (padre->coordenada_x + item.coordenada_x) / 2 - lsize.w / 2,
             item.arriba_o_abajo == posicion::arriba ? middle_y + lsize.h / 2 : middle_y - lsize.h / 2,
             static_cast<double>(static_cast<float>(lsize.w)), static_cast<double>(static_cast<float>(lsize.h))};
  return s;
}

// ---- the frame

void tree_graphicals::set_frame_pen(double pen, rgb colour) {
  caja_pen_ = pen;
  caja_color_ = colour;
  if (const graphical* shown = scene_.frame()) {
    graphical box = *shown;
    box.pen = static_cast<std::uint8_t>(pen);
    box.colour = colour;
    scene_.set_frame(box);
  }
}

void tree_graphicals::hide_frame() { set_frame_pen(0.0, caja_color_); }

tree_graphicals::frame_state tree_graphicals::caja() const {
  const graphical* shown = scene_.frame();
  return {shown != nullptr && caja_pen_ > 0, caja_pen_, caja_color_, caja_};
}

// ---- drawing

void tree_graphicals::imprimir_informacion(informacion_arbol& item) {
  scene_.begin_group(item.numero_nodo);
  draw_node(item);
  scene_.end_group();
}

void tree_graphicals::draw_node(informacion_arbol& item) {
  double points = font_points();
  // The item keeps no text: the one drawn lives in the scene.
  const std::string_view shown = scene_.keep(texto_mostrado(item, infoV, text_buffer_));
  text_size size = medir_texto(shown, points);
  caja_.w = size.w;
  caja_.h = size.h + 5;

  double D = infoG.desplazamiento;
  double X = D + item.coordenada_x - size.w / 2;
  double Y = item.coordenada_y;
  const bool ajuste = infoV.fits_texts();
  if (!ajuste && !infoV.alineacion_objetivos)
    Y += item.arriba_o_abajo == posicion::arriba ? size.h / 2 : -size.h / 2;
  // The frame stands a little off the text, so that its pen covers no character.
  constexpr double frame_gap = 2.0;
  caja_.x = X - frame_gap;
  caja_.w += 2 * frame_gap;
  caja_.y = Y;

  if (item.subsidiaria) frame_subsidiary_tree(item, points);
  graphical goal = text(X, Y, shown, points, item.texto_objetivo.color, text_align::centre);
  goal.tag = item.numero_nodo;
  goal.tag_kind = node_text;
  item.texto_objetivo.id = scene_.add(goal);

  graphical frame;
  frame.kind = graphical_kind::box;
  frame.x = caja_.x;
  frame.y = caja_.y;
  frame.w = static_cast<float>(caja_.w);
  frame.h = static_cast<float>(caja_.h);
  frame.pen = static_cast<std::uint8_t>(caja_pen_);
  frame.colour = caja_color_;
  scene_.set_frame(frame);
  if (item.plegado().ultimo != 0) draw_collapsed(item, points);

  const informacion_arbol* padre = item.referencia_padre;
  if (!padre) return;
  std::int32_t parent_id = padre->texto_objetivo.id;
  const bool parent_shown = parent_id >= 0 && parent_id < item.texto_objetivo.id &&
                            scene_.at(parent_id).tag == padre->numero_nodo &&
                            scene_.at(parent_id).tag_kind == node_text;
  if (ajuste) {
    draw_labelled_arc(item, parent_shown ? parent_id : -1, points);
    return;
  }
  if (parent_shown) connect(parent_id, item.texto_objetivo.id, item.subsidiaria);

  label_text(item, label_buffer_);
  std::string_view label = scene_.keep(label_buffer_);
  text_size lsize = medir_texto(label, points);
  double middle_y = (padre->coordenada_y + item.coordenada_y) / 2;
  graphical g = text(D + (padre->coordenada_x + item.coordenada_x) / 2 - lsize.w / 2,
                     item.arriba_o_abajo == posicion::arriba ? middle_y + lsize.h / 2 : middle_y - lsize.h / 2,
                     label, points, label_colour(item), text_align::left);
  add_label(g, item);
}

// The arc of the layout that knows the texts: its label stands on it, centred over the node, and the
// arc runs from the parent's text straight down to the bottom of the parent's row (so that no taller
// text beside the parent is crossed), slants to the top of the label's row and goes on from the label
// (or through its row, when the label is empty) to the node.
void tree_graphicals::draw_labelled_arc(const informacion_arbol& item, std::int32_t parent_id, double points) {
  label_text(item, label_buffer_);
  std::string_view label = scene_.keep(label_buffer_);
  const double x = infoG.desplazamiento + item.coordenada_x;
  const double height = line_height(points);
  const double top = row_at(item.coordenada_y).top - label_to_node - height;
  const std::int32_t label_id = add_label(
      text(x - line_width(label, points) / 2, top, label, points, label_colour(item), text_align::left), item);
  if (parent_id < 0) return;

  const graphical& from = scene_.at(parent_id);
  const double px = from.x + from.w / 2;
  double py = from.y + from.h;
  const double row_bottom = row_at(item.referencia_padre->coordenada_y).bottom;
  if (row_bottom > py + 0.5) {
    graphical drop = line(px, py, px, row_bottom, arrowheads::none);
    drop.dashed = item.subsidiaria;
    scene_.add(drop);
    py = row_bottom;
  }
  graphical slant = line(px, py, x, top, arrowheads::none);
  slant.dashed = item.subsidiaria;
  scene_.add(slant);
  if (label.empty()) {
    // Nothing to stand on: the arc goes straight down through the label's row.
    graphical down = line(x, top, x, item.coordenada_y, arrowheads::second);
    down.dashed = item.subsidiaria;
    scene_.add(down);
    return;
  }
  connect(label_id, item.texto_objetivo.id, item.subsidiaria);
}

// An arc label, tagged for its double click when it opens the unification of the step.
std::int32_t tree_graphicals::add_label(graphical g, const informacion_arbol& item) {
  if (opens_unification(item)) {
    g.tag = item.numero_nodo;
    g.tag_kind = arc_label;
  }
  return scene_.add(g);
}

void tree_graphicals::connect(std::int32_t from, std::int32_t to, bool dashed) {
  graphical arc;
  arc.kind = graphical_kind::connection;
  arc.from = from;
  arc.to = to;
  arc.dashed = dashed;
  scene_.add(arc);
}

// The row of node texts holding a text whose top is at `y`: the lowest row starting at or above it.
configuracion::informacion_general::row_of_texts tree_graphicals::row_at(double y) const {
  const auto& rows = infoG.text_rows;
  auto it = std::upper_bound(
      rows.begin(), rows.end(), y + 0.5,
      [](double v, const configuracion::informacion_general::row_of_texts& f) { return v < f.top; });
  return it != rows.begin() ? *std::prev(it) : configuracion::informacion_general::row_of_texts{y, y};
}

// A collapsed subtree: one box below its node, saying how many nodes and successes it holds; a row
// below by points, right under the node's text when the layout knows the texts (it made room there).
void tree_graphicals::draw_collapsed(const informacion_arbol& item, double points) {
  std::string_view contenido = scene_.keep(item.texto_plegado());
  text_size size = medir_texto(contenido, points);
  const graphical& node = scene_.at(item.texto_objetivo.id);
  const double y =
      infoV.fits_texts() ? node.y + node.h + collapsed_box_gap : item.coordenada_y + infoV.salto_fila();
  graphical g = text(infoG.desplazamiento + item.coordenada_x - size.w / 2, y, contenido, points,
                     item.texto_objetivo.color, text_align::centre);
  g.tag = item.numero_nodo;
  g.tag_kind = collapsed_subtree;
  std::int32_t id = scene_.add(g);
  constexpr double pad = collapsed_box_pad;
  graphical box;
  box.kind = graphical_kind::box;
  box.x = g.x - pad;
  box.y = g.y - pad;
  box.w = static_cast<float>(size.w + 2 * pad);
  box.h = static_cast<float>(size.h + 2 * pad);
  box.colour = item.texto_objetivo.color;
  scene_.add(box);
  connect(item.texto_objetivo.id, id, true);
}

std::string tree_graphicals::texto_entero(const informacion_arbol& item) const {
  std::string buffer;
  return std::string(::escena::texto_entero(item, infoV, buffer));
}

etiqueta tree_graphicals::sustitucion(const informacion_arbol& item) const {
  etiqueta label;
  label.color = label_colour(item);
  label.abre_unificacion = opens_unification(item);
  label_text(item, label.texto);
  return label;
}

rgb tree_graphicals::label_colour(const informacion_arbol& item) const {
  const rgb own = item.clausula == 0 ? builtin_step_colour_ : clause_step_colour_;
  return item.unreached ? faded(own) : own;
}

// The frame of a subsidiary tree, drawn with its root: it shows at once where the tree will grow. It
// is the rectangle the layout kept clear of the other nodes, widened to the texts of the tree's own
// nodes should they reach further, and from the root's text down to its deepest node's.
void tree_graphicals::frame_subsidiary_tree(const informacion_arbol& root, double points) {
  constexpr double margin = frame_margin_pixels;
  const double D = infoG.desplazamiento;
  // Laid out by its texts, the frame is made of its nodes' and labels' boxes alone.
  const bool ajuste = infoV.fits_texts();
  const double unit = ajuste ? 0.0 : infoV.unidad_horizontal();
  double left = D + root.coordenada_x + root.marco_izquierda() * unit;
  double right = D + root.coordenada_x + root.marco_derecha() * unit;
  double top = root.coordenada_y, bottom = root.coordenada_y;
  // The frames nested in this one, still open at node k: this one's bottom edge goes below theirs.
  std::vector<int> nested;
  std::size_t nesting = 0;
  for (int k = root.numero_nodo; k <= root.marco_ultimo(); ++k) {
    const informacion_arbol* node = recArbol.elemento(k);
    if (!node) break;
    if (node->oculto_hasta() != 0) {
      k = node->oculto_hasta();
      continue;
    }
    while (!nested.empty() && nested.back() < k) nested.pop_back();
    if (node->subsidiaria && k != root.numero_nodo) nested.push_back(node->marco_ultimo());
    nesting = std::max(nesting, nested.size());
    text_size size = medir_texto(texto_mostrado(*node, infoV, text_buffer_), points);
    const double x = D + node->coordenada_x;
    double y = node->coordenada_y;
    if (!ajuste && !infoV.alineacion_objetivos)
      y += node->arriba_o_abajo == posicion::arriba ? size.h / 2 : -size.h / 2;
    left = std::min(left, x - size.w / 2 - margin);
    right = std::max(right, x + size.w / 2 + margin);
    if (ajuste && k != root.numero_nodo) {
      label_text(*node, label_buffer_);
      const double half = line_width(label_buffer_, points) / 2;
      left = std::min(left, x - half - margin);
      right = std::max(right, x + half + margin);
    }
    top = std::min(top, y);
    bottom = std::max(bottom, y + size.h);
  }
  graphical box;
  box.kind = graphical_kind::box;
  box.x = left;
  box.y = top - margin;
  box.w = static_cast<float>(right - left);
  box.h = static_cast<float>(bottom - top + (2 + static_cast<double>(nesting)) * margin);
  box.colour = label_colour(root);
  scene_.add(box);
}

// The step below a \+ or findall/3 node, taken once its subsidiary tree was decided (not the
// subsidiary tree's own root).
bool tree_graphicals::subsidiary_step(const informacion_arbol& item) {
  return item.clausula == 0 && !item.subsidiaria && item.referencia_padre &&
         item.tipo_nodo != resolucion::tipo_nodo::corte &&
         (item.objetivo_padre.starts_with("\\+") || item.objetivo_padre.starts_with("findall("));
}

// A step made with a program clause has a unification to show, the step below a \+ or findall/3
// its reason; a pruned leaf made none.
bool tree_graphicals::opens_unification(const informacion_arbol& item) {
  return (item.clausula != 0 && item.tipo_nodo != resolucion::tipo_nodo::corte) || subsidiary_step(item);
}

// The label's text, written into `out` (a buffer reused from node to node).
void tree_graphicals::label_text(const informacion_arbol& item, std::string& out) const {
  arc_label_text(item.label_fields(), infoV.etiqueta_arcos, out);
}

// Draws the clauses from height y down; returns the height below the last.
double tree_graphicals::draw_listing(double y) {
  rgb programa = color(infoCol.programa);
  for (long long i = 1; i <= recProg.longitud(); ++i) {
    informacion_programa& clausula = *recProg.elemento(i);
    if (clausula.marca_error) {
      clausula.texto_id =
          scene_.add(text(15, y, clausula.texto, font_points(), color(infoCol.error), text_align::left));
      y += scene_.at(clausula.texto_id).h;
      continue;
    }
    clausula.circulo_id = scene_.add(circle(0, y + 5, 10, 0, clausula.activado, rojo));
    graphical listing = text(15, y, clausula.texto, font_points(), programa, text_align::left);
    listing.tag = static_cast<std::int32_t>(i);
    listing.tag_kind = listing_text;
    clausula.texto_id = scene_.add(listing);
    y += scene_.at(clausula.texto_id).h;
    if (!clausula.warning.empty())
      y +=
          scene_
              .at(scene_.add(text(15, y, clausula.warning, font_points(), color(infoCol.error), text_align::left)))
              .h;
  }
  scene_.anchor(recProg.anchor());
  return y;
}

void tree_graphicals::draw_rule_indicator(double y) {
  scene_.add(line(30, y + 5, 30, y + 45,
                  rule_arrows(infoC.regla_busqueda, resolucion::busqueda::arriba, resolucion::busqueda::abajo)));
  scene_.add(
      line(10, y + 25, 50, y + 25,
           rule_arrows(infoC.regla_seleccion, resolucion::seleccion::izquierda, resolucion::seleccion::derecha)));
  bool completo = infoG.estado == "completo";
  scene_.add(circle(20, y + 15, 20, 1, true, color(completo ? "green" : "red")));
  if (!completo) scene_.add(circle(25, y + 20, 10, 1, false, negro));
}

void tree_graphicals::colour_clause(int clausula, rgb colour) {
  const informacion_programa* item = clausula_del_listado(recProg, clausula);
  if (!item) return;
  std::int32_t id = item->texto_id;
  if (id >= 0 && id < scene_.size() && scene_.at(id).text_data == item->texto.data())
    scene_.set_colour(id, colour);
}

void tree_graphicals::toggle_break_point(informacion_programa& clausula) {
  clausula.activar_desactivar();
  scene_.set_fill(clausula.circulo_id, clausula.activado, rojo);
}

}  // namespace escena
