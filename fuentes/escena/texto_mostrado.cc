// A node's shown text.
#include "escena/texto_mostrado.h"

#include <cstddef>

#include "configuracion/idioma.h"

namespace escena {
namespace {

constexpr std::string_view ellipsis = "\u2026";

bool continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The selected literal where it stands among the others, each of those shown as "…" once.
void elided_goal(const informacion_arbol& item, std::string& out) {
  const auto indice = static_cast<std::size_t>(item.indice);
  out = std::to_string(item.numero_nodo) + ") ";
  if (indice > 1) out.append(ellipsis).append(", ");
  out += item.objetivo[indice - 1];
  if (indice < item.objetivo.size()) out.append(", ").append(ellipsis);
}

// The goal part of the text, made in `buffer`.
std::string_view goal_text(const informacion_arbol& item, const configuracion::informacion_visualizacion& v,
                           std::string& buffer) {
  const bool elided = v.objetivo_mostrado == "elidido" && item.tipo_nodo == resolucion::tipo_nodo::nodo &&
                      item.objetivo.size() > 1 && item.indice >= 1 &&
                      static_cast<std::size_t>(item.indice) <= item.objetivo.size();
  if (elided) {
    elided_goal(item, buffer);
  } else if (v.objetivo_mostrado == "completo") {
    buffer.clear();
    item.append_texto_completo(buffer);
  } else {
    buffer = item.texto_seleccionado();
  }
  return buffer;
}

// The goal part followed by the line that counts the branches left out, when there are.
std::string_view with_mark(const informacion_arbol& item, std::string_view goal, std::string& buffer) {
  if (item.ramas_ocultas() == 0) return goal;
  std::string out(goal);
  out += '\n';
  out += configuracion::formatear(configuracion::idioma::instancia().texto("hidden_branches"),
                                  {static_cast<long long>(item.ramas_ocultas())});
  buffer = std::move(out);
  return buffer;
}

}  // namespace

std::string_view texto_entero(const informacion_arbol& item, const configuracion::informacion_visualizacion& v,
                              std::string& buffer) {
  return with_mark(item, goal_text(item, v, buffer), buffer);
}

std::string_view texto_mostrado(const informacion_arbol& item, const configuracion::informacion_visualizacion& v,
                                std::string& buffer) {
  std::string_view text = goal_text(item, v, buffer);
  // The count of what was left out is never cut.
  if (v.goal_width > 0) {
    std::string cut;
    text = cortar_lineas(text, v.goal_width, cut);
    if (text.data() == cut.data()) {
      buffer = std::move(cut);
      text = buffer;
    }
  }
  return with_mark(item, text, buffer);
}

std::string_view cortar_lineas(std::string_view text, int width, std::string& buffer) {
  if (width <= 0) return text;
  const auto limit = static_cast<std::size_t>(width);
  std::string out;
  bool cut_any = false;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // Where the character `limit` of the line begins, if it has that many.
    std::size_t characters = 0, keep_to = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (continuation_byte(line[i])) continue;
      if (characters == limit - 1) keep_to = i;
      if (++characters > limit) break;
    }
    if (start > 0) out += '\n';
    if (characters > limit) {
      out.append(line.substr(0, keep_to)).append(ellipsis);
      cut_any = true;
    } else {
      out.append(line);
    }
    start = end + 1;
  }
  if (!cut_any) return text;
  buffer = std::move(out);
  return buffer;
}

}  // namespace escena
