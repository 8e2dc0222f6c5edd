// The drawing area: the listing, the rule indicator, the nodes with their arcs and labels, the display
// commands and the two small windows.
#include "dibujo/zona_dibujo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

#include "configuracion/idioma.h"
#include "dibujo/qpainter_target.h"
#include "dibujo/texto.h"
#include "dibujo/ventanas.h"
#include "escena/medida_texto.h"
#include "resolucion/unifica_sf.h"

namespace dibujo {
namespace {

constexpr rgb rojo = 0xff0000;

bool is_success(const informacion_arbol& item) { return item.tipo_nodo == resolucion::tipo_nodo::exito; }

// Arrowheads of a rule-indicator line: at the second end, the first, or both for a random rule.
arrowheads rule_arrows(const std::string& regla, const char* hacia_segundo, const char* hacia_primero) {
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

zona_dibujo::zona_dibujo(lienzo& lienzoArbol, recorrido<informacion_arbol>& recArbol,
                         recorrido<informacion_programa>& recProg, interfaz::informacion_visualizacion& infoV,
                         interfaz::informacion_construccion& infoC, interfaz::informacion_general& infoG,
                         interfaz::informacion_colores& infoCol)
    : lienzoArbol(lienzoArbol), recArbol(recArbol), recProg(recProg), infoV(infoV), infoC(infoC),
      infoG(infoG), infoCol(infoCol), caja_{0.0, 0.0, 50.0, 25.0} {
  double_click_ = QObject::connect(&lienzoArbol, &lienzo::double_clicked, &lienzoArbol,
                                   [this](std::int32_t id) { on_double_click(id); });
}

zona_dibujo::~zona_dibujo() { QObject::disconnect(double_click_); }

double zona_dibujo::font_points() const { return infoV.fuente; }

// ---- display commands

void zona_dibujo::programa_return() {
  hide_frame();
  indice_ = infoG.numero_nodos;
  colorear_nodo_programa(0, color(infoCol.programa));
  restart();
  long long last = std::min<long long>(infoG.numero_nodos, recArbol.longitud());
  lienzoArbol.scene().reserve(static_cast<std::size_t>(lienzoArbol.scene().size() + 3 * last));
  for (long long k = 1; k <= last; ++k) imprimir_informacion(*recArbol.elemento(k));
  lienzoArbol.changed();
}

void zona_dibujo::iniciar() {
  hide_frame();
  colorear_nodo_programa(0, color(infoCol.programa));
  restart();
  indice_ = 1;
  if (informacion_arbol* raiz = recArbol.elemento(1)) imprimir_informacion(*raiz);
  lienzoArbol.changed();
}

void zona_dibujo::paso_a_paso() {
  rgb colour = color(infoCol.colorPasoAPaso);
  set_frame_pen(2.0, colour);
  step(colour);
  lienzoArbol.changed();
}

void zona_dibujo::hasta_exito() {
  rgb colour = color(infoCol.colorHastaExito);
  set_frame_pen(2.0, colour);
  for (;;) {
    const informacion_arbol* item = step(colour);
    if (!item) break;
    if (is_success(*item)) break;
    if (indice_ >= infoG.numero_nodos) {
      hide_frame();
      colorear_nodo_programa(0, color(infoCol.programa));
      break;
    }
  }
  lienzoArbol.changed();
}

void zona_dibujo::hasta_punto_de_ruptura() {
  rgb colour = color(infoCol.colorHastaPuntoRuptura);
  set_frame_pen(2.0, colour);
  for (;;) {
    const informacion_arbol* item = step(colour);
    if (!item) break;
    const informacion_programa* clausula = item->clausula != 0 ? recProg.elemento(item->clausula) : nullptr;
    if (clausula && clausula->activado) break;
    if (indice_ >= infoG.numero_nodos) {
      hide_frame();
      colorear_nodo_programa(0, color(infoCol.programa));
      break;
    }
  }
  lienzoArbol.changed();
}

void zona_dibujo::hasta_indice() {
  colorear_nodo_programa(0, color(infoCol.programa));
  restart();
  hasta_indice2(1);
  lienzoArbol.changed();
}

void zona_dibujo::hasta_indice2(long long i) {
  long long last = std::min(indice_, recArbol.longitud());
  escena& scene = lienzoArbol.scene();
  scene.reserve(static_cast<std::size_t>(scene.size() + 3 * std::max(0LL, last - i + 1)));
  for (long long k = std::max(1LL, i); k <= last; ++k) imprimir_informacion(*recArbol.elemento(k));
}

// One step of the stepping commands: the next item, after the last one the root on a fresh canvas.
const informacion_arbol* zona_dibujo::step(rgb colour) {
  long long k = indice_ + 1;
  if (k > infoG.numero_nodos) {
    restart();
    k = 1;
  }
  indice_ = k;
  informacion_arbol* item = recArbol.elemento(k);
  if (!item) return nullptr;
  colorear_nodo_programa(item->clausula, colour);
  imprimir_informacion(*item);
  return item;
}

// Clears the canvas and draws the listing.
void zona_dibujo::restart() {
  escena& scene = lienzoArbol.scene();
  scene.clear();
  scene.anchor(recArbol.anchor());
  imprimir_programa();
}

// ---- the frame

void zona_dibujo::set_frame_pen(double pen, rgb colour) {
  caja_pen_ = pen;
  caja_color_ = colour;
  if (const graphical* shown = lienzoArbol.scene().frame()) {
    graphical box = *shown;
    box.pen = static_cast<std::uint8_t>(pen);
    box.colour = colour;
    lienzoArbol.scene().set_frame(box);
  }
}

void zona_dibujo::hide_frame() { set_frame_pen(0.0, caja_color_); }

zona_dibujo::frame_state zona_dibujo::caja() const {
  const graphical* shown = lienzoArbol.scene().frame();
  return {shown != nullptr && caja_pen_ > 0, caja_pen_, caja_color_, caja_};
}

// ---- drawing

void zona_dibujo::imprimir_informacion(informacion_arbol& item) {
  escena& scene = lienzoArbol.scene();
  double points = font_points();
  item.texto_objetivo.contenido =
      infoV.objetivo_mostrado == "completo" ? &item.texto_completo : &item.texto_seleccionado;
  text_size size = medir_texto(*item.texto_objetivo.contenido, points);
  caja_.w = size.w;
  caja_.h = size.h + 5;

  double D = infoG.desplazamiento;
  double X = D + item.coordenada_x - size.w / 2;
  double Y = item.coordenada_y;
  if (infoV.alineacion_objetivos != "si")
    Y += item.arriba_o_abajo == posicion::arriba ? size.h / 2 : -size.h / 2;
  caja_.x = X;
  caja_.y = Y;

  graphical goal = text(X, Y, *item.texto_objetivo.contenido, points, item.texto_objetivo.color, text_align::centre);
  goal.tag = item.numero_nodo;
  goal.tag_kind = node_text;
  item.texto_objetivo.id = scene.add(goal);

  graphical frame;
  frame.kind = graphical_kind::box;
  frame.x = caja_.x;
  frame.y = caja_.y;
  frame.w = static_cast<float>(caja_.w);
  frame.h = static_cast<float>(caja_.h);
  frame.pen = static_cast<std::uint8_t>(caja_pen_);
  frame.colour = caja_color_;
  scene.set_frame(frame);

  const informacion_arbol* padre = item.referencia_padre;
  if (!padre) return;
  std::int32_t parent_id = padre->texto_objetivo.id;
  if (parent_id >= 0 && parent_id < item.texto_objetivo.id && scene.at(parent_id).tag == padre->numero_nodo &&
      scene.at(parent_id).tag_kind == node_text) {
    graphical arc;
    arc.kind = graphical_kind::connection;
    arc.from = parent_id;
    arc.to = item.texto_objetivo.id;
    scene.add(arc);
  }

  label_text(item, label_buffer_);
  std::string_view label = scene.keep(label_buffer_);
  text_size lsize = medir_texto(label, points);
  double middle_y = (padre->coordenada_y + item.coordenada_y) / 2;
  graphical g = text(D + (padre->coordenada_x + item.coordenada_x) / 2 - lsize.w / 2,
                     item.arriba_o_abajo == posicion::arriba ? middle_y + lsize.h / 2 : middle_y - lsize.h / 2,
                     label, points, label_colour(item), text_align::left);
  if (opens_unification(item)) {
    g.tag = item.numero_nodo;
    g.tag_kind = arc_label;
  }
  scene.add(g);
}

etiqueta zona_dibujo::sustitucion(const informacion_arbol& item) const {
  etiqueta label;
  label.color = label_colour(item);
  label.abre_unificacion = opens_unification(item);
  label_text(item, label.texto);
  return label;
}

rgb zona_dibujo::label_colour(const informacion_arbol& item) const {
  return color(item.clausula == 0 ? infoCol.unificacion_primitiva : infoCol.unificacion);
}

// Only a step made with a program clause has a unification to show; a pruned leaf made none.
bool zona_dibujo::opens_unification(const informacion_arbol& item) {
  return item.clausula != 0 && item.tipo_nodo != resolucion::tipo_nodo::corte;
}

// The label's text, written into `out` (a buffer reused from node to node).
void zona_dibujo::label_text(const informacion_arbol& item, std::string& out) const {
  out.clear();
  if (item.tipo_nodo == resolucion::tipo_nodo::corte) {
    out.append("#! ").append(std::to_string(item.corte));
    return;
  }
  if (item.objetivo_padre == "!") {
    out.append("! ").append(std::to_string(item.corte));
    return;
  }
  bool umg = infoV.etiqueta_arcos == "umg", numero = infoV.etiqueta_arcos == "numclausula";
  if (!umg && item.clausula != 0) out.append(std::to_string(item.clausula));
  if (!umg && !numero) out.append(" - ");
  if (!numero && item.sustitucion != "{}") out.append(item.sustitucion);
}

void zona_dibujo::imprimir_programa() {
  double y = imprimir_programa2(1, 0.0);
  draw_rule_indicator(y);
}

double zona_dibujo::imprimir_programa2(long long i, double y) {
  escena& scene = lienzoArbol.scene();
  rgb programa = color(infoCol.programa);
  for (; i <= recProg.longitud(); ++i) {
    informacion_programa& clausula = *recProg.elemento(i);
    clausula.circulo_id = scene.add(circle(0, y + 5, 10, 0, clausula.activado, rojo));
    graphical listing = text(15, y, clausula.texto, font_points(), programa, text_align::left);
    listing.tag = static_cast<std::int32_t>(i);
    listing.tag_kind = listing_text;
    clausula.texto_id = scene.add(listing);
    y += scene.at(clausula.texto_id).h;
  }
  scene.anchor(recProg.anchor());
  return y;
}

void zona_dibujo::draw_rule_indicator(double y) {
  escena& scene = lienzoArbol.scene();
  scene.add(line(30, y + 5, 30, y + 45, rule_arrows(infoC.regla_busqueda, "arriba", "abajo")));
  scene.add(line(10, y + 25, 50, y + 25, rule_arrows(infoC.regla_seleccion, "izquierda", "derecha")));
  bool completo = infoG.estado == "completo";
  scene.add(circle(20, y + 15, 20, 1, true, color(completo ? "green" : "red")));
  if (!completo) scene.add(circle(25, y + 20, 10, 1, false, negro));
}

void zona_dibujo::colorear_nodo_programa(int clausula, rgb colour) {
  escena& scene = lienzoArbol.scene();
  auto recolour = [&](int numero, rgb c) {
    const informacion_programa* item = recProg.elemento(numero);
    if (!item) return;
    std::int32_t id = item->texto_id;
    if (id >= 0 && id < scene.size() && scene.at(id).text_data == item->texto.data()) scene.set_colour(id, c);
  };
  if (iluminado_ != 0) recolour(iluminado_, color(infoCol.programa));
  if (clausula != 0) recolour(clausula, colour);
  iluminado_ = clausula;
}

// ---- double clicks and the small windows

void zona_dibujo::on_double_click(std::int32_t id) {
  const escena& scene = lienzoArbol.scene();
  const graphical& g = scene.at(id);
  switch (g.tag_kind) {
    case node_text:
      mostrar_objetivo(std::string(g.text()));
      return;
    case arc_label: {
      // The label must belong to the tree in the store now (not one replaced since it was drawn).
      const informacion_arbol* item = recArbol.elemento(g.tag);
      if (!item || item->texto_objetivo.id < 0 || item->texto_objetivo.id >= scene.size()) return;
      const char* shown = scene.at(item->texto_objetivo.id).text_data;
      if (shown != item->texto_completo.data() && shown != item->texto_seleccionado.data()) return;
      if (const informacion_programa* clausula = recProg.elemento(item->clausula)) alg_uni_rob(*item, *clausula);
      return;
    }
    case listing_text: {
      informacion_programa* clausula = recProg.elemento(g.tag);
      if (!clausula || clausula->texto_id != id || scene.at(id).text_data != clausula->texto.data()) return;
      clausula->activar_desactivar();
      lienzoArbol.scene().set_fill(clausula->circulo_id, clausula->activado, rojo);
      lienzoArbol.changed();
      return;
    }
    default:
      return;
  }
}

void zona_dibujo::mostrar_objetivo(const std::string& texto) {
  auto* etiqueta_texto = new QLabel(QString::fromStdString(texto));
  etiqueta_texto->setFont(canvas_font(12));
  etiqueta_texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
  mostrar_ventana(&lienzoArbol, interfaz::texto("objetivo"), etiqueta_texto, interfaz::texto("aceptar"));
}

void zona_dibujo::alg_uni_rob(const informacion_arbol& item, const informacion_programa& clausula) {
  resolucion::trace_node nodo;
  nodo.nivel = item.nivel;
  if (item.referencia_padre) nodo.objetivo_previo = item.referencia_padre->objetivo;
  nodo.objetivo_padre = item.objetivo_padre;
  nodo.sustitucion = item.sustitucion;
  nodo.exito = is_success(item);
  nodo.objetivo = item.objetivo;
  resolucion::trace_clause clause{clausula.numero_nodo, clausula.cabeza, clausula.cuerpo};
  resolucion::or_failure<std::string> traza = resolucion::unificasf(nodo, clause, interfaz::idioma::instancia());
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
  vista->setFixedSize(static_cast<int>(std::ceil(columns * line_width("m", 12))) + frame,
                      static_cast<int>(std::ceil(lines * line_height(12))) + frame);
  vista->moveCursor(QTextCursor::Start);
  mostrar_ventana(&lienzoArbol, interfaz::texto("pasos_de_resolucion"), vista, interfaz::texto("aceptar"));
}

}  // namespace dibujo
