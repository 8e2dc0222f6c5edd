// JSON of a display tree: the program, the summary, the printed output and the nested nodes.
#include "cli/json_output.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "cli/json_number.h"
#include "configuracion/textos_nodo.h"
#include "resolucion/node_kind.h"

namespace cli {
namespace {

using resolucion::end_mark;
using resolucion::node_record;
using resolucion::step_kind;

void append_string_list(std::string& out, resolucion::literal_texts texts) {
  out += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ", ";
    append_json_string(out, texts[i]);
  }
  out += ']';
}

void append_program(std::string& out, const std::vector<resolucion::display_clause>& programa) {
  out += "\"programa\": [";
  for (std::size_t i = 0; i < programa.size(); ++i) {
    out += i > 0 ? ",\n  " : "\n  ";
    out += "{\"numero\": ";
    append_int(out, programa[i].numero);
    out += ", \"cabeza\": ";
    append_json_string(out, programa[i].cabeza);
    out += ", \"cuerpo\": ";
    append_string_list(out, programa[i].cuerpo);
    out += '}';
  }
  out += "],\n";
}

void append_step(std::string& out, const node_record& nodo) {
  switch (nodo.paso) {
    case step_kind::cl:
      out += "{\"cl\": ";
      append_int(out, nodo.paso_numero);
      out += '}';
      return;
    case step_kind::prim: out += "\"prim\""; return;
    case step_kind::ac:
      out += "{\"ac\": ";
      append_int(out, nodo.paso_numero);
      out += '}';
      return;
  }
}

void append_box(std::string& out, const canvas_box& box) {
  out += '[';
  for (std::size_t i = 0; i < box.size(); ++i) {
    if (i > 0) out += ", ";
    append_json_real(out, box[i]);
  }
  out += ']';
}

}  // namespace

void append_node_text(std::string& out, const node_record& nodo) {
  configuracion::append_texto_completo(
      out,
      {.tipo_nodo = resolucion::nombre(resolucion::tipo_de(nodo)),
       .numero_nodo = nodo.numero,
       .objetivo = nodo.objetivo,
       .indice = nodo.seleccionado,
       .respuesta_computada = nodo.respuesta,
       .ciclo = nodo.marca_nodo,
       .ciclica_o_repetida = nodo.clase == resolucion::loop_kind::repetida ? "repetida" : "ciclica",
       .clausula = nodo.paso == step_kind::cl ? nodo.paso_numero : 0,
       .error = nodo.error.get()},
      configuracion::idioma::instancia());
}

namespace {

// Every field of a node up to, not including, its children or end mark; `text` is a buffer for the
// node's text, reused from node to node.
void append_node_fields(std::string& out, const node_record& nodo, const node_boxes* boxes, std::string& text) {
  out += "{\"numero\": ";
  append_int(out, nodo.numero);
  out += ", \"factor_multiplicativo\": ";
  append_json_real(out, nodo.factor_multiplicativo);
  out += ", \"objetivo\": ";
  append_string_list(out, nodo.objetivo);
  out += ", \"sustitucion\": ";
  append_json_string(out, nodo.sustitucion);
  out += ", \"objetivo_padre\": ";
  append_json_string(out, nodo.objetivo_padre);
  out += ", \"nivel\": ";
  append_int(out, nodo.nivel);
  out += ", \"seleccionado\": ";
  append_int(out, nodo.seleccionado);
  out += ", \"paso\": ";
  append_step(out, nodo);
  out += ", \"respuesta\": ";
  append_json_string(out, nodo.respuesta);
  out += ", \"tipo\": \"";
  out += resolucion::nombre(resolucion::tipo_de(nodo));
  out += "\", \"texto\": ";
  text.clear();
  append_node_text(text, nodo);
  append_json_string(out, text);
  out += ", ";
  if (!boxes) return;
  out += "\"caja\": ";
  append_box(out, boxes->caja(nodo.numero));
  out += ", ";
  if (nodo.padre == 0) return;
  out += "\"caja_etiqueta\": ";
  append_box(out, boxes->caja_etiqueta(nodo.numero));
  out += ", ";
}

void append_end_mark(std::string& out, const json_writer::node_rest& nodo) {
  out += "\"fin\": ";
  switch (nodo.fin) {
    case end_mark::hijos:  // not reached: expanded nodes carry children
    case end_mark::exito: out += "\"exito\""; return;
    case end_mark::tope: out += "\"tope\""; return;
    case end_mark::ciclo:
      out += "{\"ciclo\": ";
      append_int(out, nodo.marca_nodo);
      out += nodo.clase == resolucion::loop_kind::repetida ? ", \"clase\": \"repetida\"}"
                                                           : ", \"clase\": \"ciclica\"}";
      return;
    case end_mark::corte:
      out += "{\"corte\": ";
      append_int(out, nodo.marca_nodo);
      out += '}';
      return;
    case end_mark::error:
      out += "{\"error\": ";
      append_json_string(out, nodo.error ? std::string_view(nodo.error->termino) : std::string_view());
      out += '}';
      return;
  }
}

// Whether any of the eight bytes of `w` must be escaped: below 0x20, a quote or a backslash. Each test
// says only whether some byte matches, which is all the scan needs.
bool needs_escape(std::uint64_t w) {
  constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
  const auto has_zero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
  return (((w - ones * 0x20) & ~w & highs) | has_zero(w ^ (ones * '"')) | has_zero(w ^ (ones * '\\'))) != 0;
}

}  // namespace

void append_json_string(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  out += '"';
  // Runs of characters that stand for themselves are copied whole, and skipped eight bytes at a time.
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (i + 8 <= text.size()) {
      std::uint64_t w;
      std::memcpy(&w, text.data() + i, sizeof w);
      if (!needs_escape(w)) {
        i += 8;
        continue;
      }
    }
    const auto byte = static_cast<unsigned char>(text[i++]);
    if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
    out.append(text, run, i - 1 - run);
    run = i;
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        out += "\\u00";
        out += hex[byte >> 4];
        out += hex[byte & 0xf];
    }
  }
  out.append(text, run, text.size() - run);
  out += '"';
}

void json_writer::begin(const std::vector<resolucion::display_clause>& programa,
                        const resolucion::tree_summary& summary) {
  std::string& out = out_.text();
  out += "{";
  append_program(out, programa);
  out += "\"estado\": ";
  out += summary.completo ? "\"completo\"" : "\"incompleto\"";
  // Only a tree the memory guard stopped says so, naming the limit it reached.
  if (summary.stopped_by.limit == resolucion::build_limit::node_budget) out += ", \"limite\": \"nodos\"";
  if (summary.stopped_by.limit == resolucion::build_limit::byte_budget) out += ", \"limite\": \"memoria\"";
  out += ", \"numero_nodos\": ";
  append_int(out, summary.numero_nodos);
  out += ", \"maxima_profundidad\": ";
  append_int(out, summary.maxima_profundidad);
  out += ",\n\"salida\": ";
  append_json_string(out, salida_);
  out += ",\n\"arbol\": ";
  if (summary.numero_nodos == 0) out += "null";
}

// Pre-order lets one pass open a node, write its children as they come and close it when a node at
// its level or above comes: every expanded node opens its children list, so a failure, which has
// none, closes it at once as "[]". A node with a subsidiary tree writes it first, as "subarbol"; the
// tree ends like a child would, and the node's children or end mark follow it.
void json_writer::node(const node_record& nodo) {
  std::string& out = out_.text();
  // A subsidiary tree's root comes right after its node: nothing has ended.
  if (!nodo.subsidiaria) close_down_to(nodo.nivel);
  if (nodo.numero > 1) {
    if (nodo.padre != last_) out += ',';  // not the first child
    out += '\n';
  }
  append_node_fields(out, nodo, boxes_, text_);
  last_ = nodo.numero;
  if (nodo.subarbol != 0) {
    out += "\"subarbol\": ";
    // The tree's nodes are one level deeper than this one, like its children.
    open_.push_back({nodo.nivel + 1, true, rest_of(nodo)});
  } else {
    append_rest(rest_of(nodo));
  }
  out_.flush_if_full();
}

void json_writer::append_rest(const node_rest& nodo) {
  std::string& out = out_.text();
  if (nodo.fin == end_mark::hijos) {
    out += "\"hijos\": [";
    open_.push_back({nodo.nivel, false, {}});
    last_ = nodo.numero;  // the next child is the first
  } else {
    append_end_mark(out, nodo);
    out += '}';
  }
}

void json_writer::close_down_to(int nivel) {
  std::string& out = out_.text();
  while (!open_.empty() && open_.back().nivel >= nivel) {
    open_node top = std::move(open_.back());
    open_.pop_back();
    if (!top.subtree) {
      out += "]}";
      continue;
    }
    // A subsidiary tree ended: its node's children or end mark come next.
    out += ", ";
    append_rest(top.owner);
  }
}

void json_writer::finish() {
  close_down_to(std::numeric_limits<int>::min());
  out_.text() += "\n}\n";
  out_.flush();
}

}  // namespace cli
