// A built tree into items, and where they stand.
#include "escena/tree_items.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "configuracion/textos_nodo.h"
#include "escena/medida_texto.h"
#include "escena/memoria_grande.h"
#include "escena/text_layout.h"
#include "escena/texto_mostrado.h"
#include "prolog/elision.h"
#include "resolucion/layout.h"
#include "resolucion/node_kind.h"

namespace escena {
namespace {

// The colour of each kind, resolved once per build.
struct kind_colours {
  explicit kind_colours(const configuracion::informacion_colores& c)
      : nodo(color(c.nodo)),
        fallo(color(c.fallo)),
        exito(color(c.exito)),
        tope(color(c.tope)),
        ciclo(color(c.ciclo)),
        corte(color(c.corte)),
        error(color(c.error)) {}

  rgb of(resolucion::tipo_nodo tipo) const {
    switch (tipo) {
      case resolucion::tipo_nodo::nodo: return nodo;
      case resolucion::tipo_nodo::fallo: return fallo;
      case resolucion::tipo_nodo::exito: return exito;
      case resolucion::tipo_nodo::tope: return tope;
      case resolucion::tipo_nodo::ciclo: return ciclo;
      case resolucion::tipo_nodo::corte: return corte;
      case resolucion::tipo_nodo::error: return error;
    }
    return nodo;
  }

  rgb nodo, fallo, exito, tope, ciclo, corte, error;
};

// The longest text a node, an arc or a listing line is drawn with: a longer one (a huge atom, a term
// grown beyond reading) is drawn with its middle elided, and no drawing grows past what its files hold.
constexpr std::size_t longest_drawn_text = 4096;

void shorten(std::string& text) {
  if (text.size() > longest_drawn_text) text = prolog::elide_middle(text, longest_drawn_text);
}

void shorten(std::vector<std::string>& texts) {
  for (std::string& text : texts) shorten(text);
}

// A text the item keeps, no longer than it is drawn: taken over from a record owned whole, copied from
// the views of one lent.
std::string kept(std::string&& text) {
  shorten(text);
  return std::move(text);
}

std::string kept(std::string_view text) {
  return text.size() > longest_drawn_text ? prolog::elide_middle(text, longest_drawn_text) : std::string(text);
}

std::vector<std::string> kept(std::vector<std::string>&& texts) {
  shorten(texts);
  return std::move(texts);
}

std::vector<std::string> kept(std::span<const std::string_view> texts) {
  std::vector<std::string> out;
  out.reserve(texts.size());
  for (const std::string_view text : texts) out.push_back(kept(text));
  return out;
}

// One node's item, the conversion of one display record, made at the end of the store. Only what the item
// keeps is taken from the record (never its list of children).
template <class Node>
informacion_arbol& rap(recorrido<informacion_arbol>& arbol, Node&& nodo, const kind_colours& colores,
                       const informacion_arbol* padre, posicion placement) {
  resolucion::tipo_nodo tipo = resolucion::tipo_de(nodo);
  bool loop = tipo == resolucion::tipo_nodo::ciclo;
  int clausula = nodo.paso == resolucion::step_kind::cl ? nodo.paso_numero : 0;
  return arbol.construir_ultimo(
      nodo.numero, nodo.factor_multiplicativo, kept(std::forward<Node>(nodo).objetivo),
      kept(std::forward<Node>(nodo).sustitucion), kept(std::forward<Node>(nodo).objetivo_padre), nodo.nivel,
      clausula, kept(std::forward<Node>(nodo).respuesta), tipo, resolucion::corte_de(nodo),
      loop ? nodo.marca_nodo : 0, loop ? nodo.clase : resolucion::loop_kind::ninguno, padre, placement,
      colores.of(tipo), nodo.seleccionado, std::forward<Node>(nodo).error);
}

recorrido<informacion_programa> listing_items(std::vector<resolucion::display_clause>& programa) {
  recorrido<informacion_programa> items;
  for (resolucion::display_clause& clausula : programa) {
    shorten(clausula.cabeza);
    shorten(clausula.cuerpo);
    informacion_programa item(clausula.numero, std::move(clausula.cabeza), std::move(clausula.cuerpo));
    if (!clausula.undefined_calls.empty()) {
      std::string calls;
      for (const std::string& indicator : clausula.undefined_calls)
        calls += (calls.empty() ? "" : ", ") + indicator;
      item.warning =
          configuracion::formatear(configuracion::idioma::instancia().texto("llamadas_sin_definir"), {calls});
      shorten(item.warning);
    }
    items.insertar_ultimo(std::move(item));
  }
  return items;
}

}  // namespace

tree_items::tree_items(configuracion::informacion_general& infoG, configuracion::informacion_visualizacion& infoV,
                       configuracion::informacion_colores& infoCol, recorrido<informacion_arbol>& recArbol,
                       recorrido<informacion_programa>& recProg)
    : infoG(infoG), infoV(infoV), infoCol(infoCol), recArbol(recArbol), recProg(recProg) {}

// Makes the items of a finished tree as its nodes are handed over: only the items are kept, never a
// whole display tree beside them.
class tree_items::item_maker final : public resolucion::display_sink {
 public:
  explicit item_maker(const configuracion::informacion_colores& infoCol) : colores_(infoCol) {}

  void begin(const std::vector<resolucion::display_clause>& programa,
             const resolucion::tree_summary& resumen) override {
    programa_ = programa;
    resumen_ = resumen;
    siguiente_.assign(static_cast<std::size_t>(resumen.numero_nodos), posicion::abajo);
  }

  // Lent for the call only: the item copies the texts it keeps from the record's views, nothing else.
  void node(const resolucion::node_record& lent) override { take(lent); }

  // A record of a tree owned whole (an rvalue) gives its texts up.
  template <class Node>
  void take(Node&& nodo) {
    const informacion_arbol* padre = arbol_.elemento(nodo.padre);
    // Pre-order visits each node's children in order, so the placement of the next child of a node
    // is known when the child comes: the first takes the opposite of its parent's, then they alternate.
    posicion placement = posicion::arriba;
    if (padre) {
      posicion& next = siguiente_[static_cast<std::size_t>(nodo.padre - 1)];
      placement = next;
      next = opuesta(next);
    }
    const std::size_t i = static_cast<std::size_t>(nodo.numero - 1);
    informacion_arbol& nuevo = rap(arbol_, std::forward<Node>(nodo), colores_, padre, placement);
    // Built past the error that ends Prolog's run: never reached by Prolog.
    if (resumen_.after_error_continues && resumen_.first_error != 0 && nodo.numero > resumen_.first_error) {
      nuevo.unreached = true;
      nuevo.texto_objetivo.color = faded(nuevo.texto_objetivo.color);
    }
    nuevo.subsidiaria = nodo.subsidiaria;
    nuevo.poner_marco(nodo.marco_izquierda, nodo.marco_derecha, nodo.marco_ultimo);
    nuevo.con_variables = nodo.con_variables;
    nuevo.aridad_predicado = static_cast<std::uint8_t>(resolucion::aridad_de(nodo));
    if (i < siguiente_.size()) siguiente_[i] = opuesta(placement);
  }

  kind_colours colores_;
  std::vector<resolucion::display_clause> programa_;
  resolucion::tree_summary resumen_;
  recorrido<informacion_arbol> arbol_;
  large_vector<posicion> siguiente_;
};

void tree_items::cargar(const resolucion::built_tree& construido) {
  cargar_con([&construido](item_maker& made) { construido.hand_over(made); }, construido.salida());
}

void tree_items::cargar(resolucion::display_tree arbol) {
  std::vector<resolucion::printed_text> salida = std::move(arbol.salida);
  cargar_con(
      [&arbol](item_maker& made) {
        made.begin(arbol.programa, resolucion::resumen(arbol));
        for (resolucion::display_node& nodo : arbol.nodes) made.take(std::move(nodo));
      },
      std::move(salida));
}

void tree_items::cargar_con(const std::function<void(item_maker&)>& hand_over,
                            std::vector<resolucion::printed_text> salida) {
  item_maker made(infoCol);
  hand_over(made);
  const resolucion::tree_summary& resumen = made.resumen_;
  aviso_ = configuracion::aviso_construccion(resumen, configuracion::idioma::instancia());
  decltype(made.siguiente_)().swap(made.siguiente_);
  recArbol.reemplazar(std::move(made.arbol_));
  failures_marked_ = false;
  recProg.reemplazar(listing_items(made.programa_));
  salida_ = std::move(salida);
  infoG.maxima_profundidad = resumen.maxima_profundidad;
  infoG.estado = resumen.completo ? "completo" : "incompleto";
  infoG.limite = resumen.stopped_by.limit == resolucion::build_limit::node_budget   ? "nodos"
                 : resumen.stopped_by.limit == resolucion::build_limit::byte_budget ? "memoria"
                                                                                    : "";
  infoG.error_node = resumen.first_error;
  infoG.numero_nodos = static_cast<int>(recArbol.longitud());
  parametrizar();
}

void tree_items::cargar_listado_erroneo(resolucion::broken_listing listado) {
  aviso_.clear();
  salida_.clear();
  recArbol.reemplazar(recorrido<informacion_arbol>());
  failures_marked_ = false;
  recorrido<informacion_programa> items = listing_items(listado.clauses);
  informacion_programa marca(0, {}, {});
  marca.texto = configuracion::formatear(configuracion::idioma::instancia().texto("linea_error_sintaxis"),
                                         {static_cast<long long>(listado.error_line), listado.error_text});
  shorten(marca.texto);
  marca.marca_error = true;
  items.insertar_ultimo(std::move(marca));
  recProg.reemplazar(std::move(items));
  infoG.maxima_profundidad = 0;
  infoG.estado = "incompleto";
  infoG.error_node = 0;
  infoG.numero_nodos = 0;
  parametrizar();
}

void tree_items::parametrizar() {
  mark_hidden_failures();
  if (infoV.fits_texts()) {
    place_by_texts();
    return;
  }
  infoG.text_rows.clear();
  infoG.maxima_longitud_rama_izquierda = 0.0;
  infoG.maximo_ancho_programa = 0.0;
  const std::vector<double> offsets = offsets_without_hidden();
  std::size_t i = 0;
  recArbol.aplicar([&](informacion_arbol& item) {
    place_point(item, offsets.empty() ? item.factor_multiplicativo : offsets[i]);
    item.ancho_texto = -1.0f;  // not measured by points
    ++i;
  });
  recProg.aplicar([this](const informacion_programa& item) { maximo_ancho(item); });
  infoG.desplazamiento = std::abs(infoG.maxima_longitud_rama_izquierda) + infoG.maximo_ancho_programa +
                         infoV.desplazamiento_horizontal * 10;
}

void tree_items::mark_hidden_failures() {
  const auto n = static_cast<std::size_t>(recArbol.longitud());
  const bool hide = infoV.hides_failures();
  if (!hide && !failures_marked_) return;
  failures_marked_ = hide;
  // Whether a node's subtree holds a success of the goal (one inside a \+ or findall/3 tree is not),
  // and the number of its last node: children come after their parent in pre-order, so one pass
  // backwards gives both.
  large_vector<char> success(hide ? n : 0, 0);
  large_vector<int> last(hide ? n : 0, 0);
  if (hide) {
    int inside_until = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const informacion_arbol& item = *recArbol.elemento(static_cast<long long>(i) + 1);
      if (item.subsidiaria) inside_until = std::max(inside_until, item.marco_ultimo());
      success[i] = item.numero_nodo > inside_until && item.tipo_nodo == resolucion::tipo_nodo::exito;
      last[i] = item.numero_nodo;
    }
    for (std::size_t i = n; i-- > 1;) {
      const informacion_arbol* padre = recArbol.elemento(static_cast<long long>(i) + 1)->referencia_padre;
      const auto p = static_cast<std::size_t>(padre->numero_nodo - 1);
      success[p] = success[p] || success[i];
      last[p] = std::max(last[p], last[i]);
    }
  }
  std::size_t i = 0;
  int hidden_until = 0;  // the last node of the branch left out that the walk is in
  recArbol.aplicar([&](informacion_arbol& item) {
    const std::size_t k = i++;
    item.quitar_ocultos();
    if (!hide || !item.referencia_padre || item.numero_nodo <= hidden_until || success[k]) return;
    item.ocultar_hasta(hidden_until = last[k]);
    recArbol.elemento(item.referencia_padre->numero_nodo)->contar_rama_oculta();
  });
}

void tree_items::place_by_texts() {
  const auto n = static_cast<std::size_t>(recArbol.longitud());
  // Only the nodes shown: a collapsed node is a leaf whose box reaches down over the box that stands
  // for its subtree, and the rest of the tree closes up.
  large_vector<int> parent, shown(n, -1);
  large_vector<text_measure> measures;
  parent.reserve(n);
  measures.reserve(n);
  std::vector<std::size_t> framed;  // the roots of the subsidiary trees
  std::string label;
  std::size_t i = 0;
  std::size_t hidden_until = 0;  // pre-order: a collapsed node's subtree is the run of nodes after it
  std::string shown_text;
  // Goals not aligned: every other one half a line lower, as siblings alternate.
  const bool alternate = !infoV.alineacion_objetivos;
  recArbol.aplicar([&](informacion_arbol& item) {
    const std::size_t k = i++;
    if (k < hidden_until) return;
    if (item.oculto_hasta() != 0) {
      hidden_until = static_cast<std::size_t>(item.oculto_hasta());
      return;
    }
    const auto s = static_cast<int>(parent.size());
    shown[k] = s;
    parent.push_back(
        item.referencia_padre ? shown[static_cast<std::size_t>(item.referencia_padre->numero_nodo - 1)] : -1);
    const std::string_view goal = texto_mostrado(item, infoV, shown_text);
    const bool lowered = alternate && item.arriba_o_abajo == posicion::arriba;
    text_measure m = measure_node(goal, item.label_fields(), lowered, infoV, label);
    item.ancho_texto = static_cast<float>(m.ancho);
    item.alto_texto = static_cast<float>(m.alto);
    item.ancho_etiqueta = static_cast<float>(m.etiqueta);
    if (item.plegado().ultimo != 0) {
      hidden_until = static_cast<std::size_t>(item.plegado().ultimo);
      const text_size box = medir_texto(item.texto_plegado(), infoV.fuente);
      m.ancho = std::max(m.ancho, box.w + 2 * collapsed_box_pad);
      m.alto += collapsed_box_gap + box.h + collapsed_box_pad;
    }
    measures.push_back(m);
    if (item.subsidiaria) framed.push_back(static_cast<std::size_t>(s));
  });
  const text_placement placed = place_texts(parent, measures, framed, infoV);
  i = 0;
  recArbol.aplicar([&](informacion_arbol& item) {
    const int s = shown[i++];
    if (s < 0) {
      // Hidden: where its collapsed ancestor stands, placed before it.
      item.coordenada_x = item.referencia_padre->coordenada_x;
      item.coordenada_y = item.referencia_padre->coordenada_y;
      return;
    }
    const auto at = static_cast<std::size_t>(s);
    item.coordenada_x = placed.x[at];
    item.coordenada_y = placed.top(at) + measures[at].bajada;
  });
  infoG.text_rows.clear();
  for (const text_row& row : placed.rows) infoG.text_rows.push_back({row.top, row.bottom});
  infoG.maximo_ancho_programa = 0.0;
  recProg.aplicar([this](const informacion_programa& item) { maximo_ancho(item); });
  infoG.maxima_longitud_rama_izquierda = std::min(0.0, placed.leftmost - listing_clearance);
  infoG.desplazamiento = tree_displacement(placed.leftmost, infoG.maximo_ancho_programa, infoV);
}

// Laid out as points, the offsets of the tree without the branches left out, so that the rest closes
// up (the collapsed subtrees are left out of it too, as their layout leaves them); empty, for the
// items' own offsets, when nothing is left out.
std::vector<double> tree_items::offsets_without_hidden() const {
  bool any = false;
  recArbol.aplicar([&any](const informacion_arbol& item) { any = any || item.oculto_hasta() != 0; });
  if (!any) return {};
  const auto n = static_cast<std::size_t>(recArbol.longitud());
  std::vector<int> parents, shown(n, -1);
  std::vector<std::size_t> framed, nodes;
  std::size_t i = 0, hidden_until = 0;
  recArbol.aplicar([&](const informacion_arbol& item) {
    const std::size_t k = i++;
    if (k < hidden_until) return;
    const int last = item.oculto_hasta() != 0 ? item.oculto_hasta() : item.plegado().ultimo;
    if (item.oculto_hasta() != 0) {
      hidden_until = static_cast<std::size_t>(last);
      return;
    }
    if (last != 0) hidden_until = static_cast<std::size_t>(last);
    shown[k] = static_cast<int>(nodes.size());
    parents.push_back(
        item.referencia_padre ? shown[static_cast<std::size_t>(item.referencia_padre->numero_nodo - 1)] : -1);
    if (item.subsidiaria) framed.push_back(nodes.size());
    nodes.push_back(k);
  });
  std::vector<resolucion::frame_box> frames;
  const std::vector<double> design_offsets = resolucion::design(parents, framed, frames);
  std::vector<double> offsets(n, 0.0);
  for (std::size_t s = 0; s < nodes.size(); ++s) offsets[nodes[s]] = design_offsets[s];
  return offsets;
}

void tree_items::coordenadas(informacion_arbol& item) { place_point(item, item.factor_multiplicativo); }

void tree_items::place_point(informacion_arbol& item, double offset) {
  if (const informacion_arbol* padre = item.referencia_padre) {
    item.coordenada_x = padre->coordenada_x + offset * infoV.unidad_horizontal();
    item.coordenada_y = padre->coordenada_y + infoV.salto_fila();
  } else {
    item.coordenada_x = 0.0;
    item.coordenada_y = infoV.desplazamiento_vertical * 5;
  }
  // A subsidiary tree's frame reaches further left than its root.
  double left = item.coordenada_x + std::min(0.0, item.marco_izquierda() * infoV.unidad_horizontal());
  if (left - 50 <= infoG.maxima_longitud_rama_izquierda) infoG.maxima_longitud_rama_izquierda = left - 50;
}

void tree_items::maximo_ancho(const informacion_programa& item) {
  // The warning of a clause's calls of nothing stands under it, as wide as it needs.
  double ancho = std::max(medir_texto(item.texto, infoV.fuente).w, medir_texto(item.warning, infoV.fuente).w);
  if (ancho > infoG.maximo_ancho_programa) infoG.maximo_ancho_programa = ancho;
}

}  // namespace escena
