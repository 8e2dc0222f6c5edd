// Display texts of tree nodes.
#include "configuracion/textos_nodo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include "prolog/number_limits.h"
#include "resolucion/failure.h"
#include "resolucion/naming.h"

namespace configuracion {

std::string explicacion_error(const resolucion::branch_error& error, const idioma& tabla) {
  if (error.nombre == "instantiation_error" && !error.culpable.empty())
    return formatear(tabla.texto("error_instanciacion"), {error.culpable});
  if (error.nombre == "type_error" && !error.culpable.empty())
    return formatear(tabla.texto("error_tipo"), {error.culpable, error.esperado});
  if (error.nombre == "domain_error" && !error.culpable.empty())
    return formatear(tabla.texto("error_dominio"), {error.culpable, error.esperado});
  if (error.nombre == "evaluation_error") return formatear(tabla.texto("error_evaluacion"), {error.esperado});
  if (error.nombre == "representation_error")
    return formatear(tabla.texto("error_representacion"), {error.esperado});
  if (error.nombre == "resource_error") return formatear(tabla.texto("error_recursos"), {error.esperado});
  // An unknown procedure is told with the predicate the user probably meant.
  if (error.nombre == "existence_error" && error.esperado == "procedure") {
    std::string text = formatear(tabla.texto("error_procedimiento"), {error.culpable});
    if (!error.hint.empty()) text += ' ' + formatear(tabla.texto("error_procedimiento_sugerencia"), {error.hint});
    return text;
  }
  if (error.nombre == "existence_error" && !error.culpable.empty())
    return formatear(tabla.texto("error_existencia"), {error.esperado, error.culpable});
  if (error.nombre == "syntax_error") return formatear(tabla.texto("error_sintaxis_texto"), {error.esperado});
  if (error.nombre == "format") return formatear(tabla.texto("error_formato"), {error.esperado});
  if (error.nombre == "format_argument_type")
    return formatear(tabla.texto("error_argumento_formato"), {error.culpable, error.esperado});
  if (error.nombre == "unhandled_exception") return formatear(tabla.texto("error_excepcion"), {error.culpable});
  if (error.nombre == "self_modifying_program")
    return formatear(tabla.texto("error_programa_cambia"), {error.culpable});
  return "error";  // nothing to add to the error term itself
}

std::string aviso_construccion(const resolucion::tree_summary& resumen, const idioma& tabla) {
  std::string aviso;
  // Which limit, and its value: the one to raise for the whole tree.
  if (resumen.stopped_by.limit == resolucion::build_limit::node_budget)
    aviso = formatear(tabla.texto("aviso_limite_nodos"), {static_cast<long long>(resumen.stopped_by.budget)});
  else if (resumen.stopped_by.limit == resolucion::build_limit::byte_budget)
    aviso =
        formatear(tabla.texto("aviso_limite_memoria"), {static_cast<long long>(resumen.stopped_by.budget >> 20)});
  if (resumen.error_leaves) {
    // What happened, one sentence per kind of error the leaves show, in the order of the kinds.
    static constexpr std::array<std::string_view, resolucion::error_leaf_kinds.size()> sentences{
        "aviso_error_instanciacion", "aviso_error_tipo", "aviso_error_dominio", "aviso_error_existencia",
        "aviso_error_evaluacion", "aviso_error_representacion", "aviso_error_recursos", "aviso_error_sintaxis",
        // format/2's own errors and a directive's argument of the wrong type: one sentence for both
        "aviso_error_formato", "aviso_error_formato"};
    if (!aviso.empty()) aviso += "\n\n";
    // An error that ends Prolog's run is named with its node; then what the error leaves show.
    if (resumen.first_error)
      aviso += formatear(tabla.texto(resumen.after_error_continues ? "aviso_tras_error" : "aviso_parada_error"),
                         {static_cast<long long>(resumen.first_error), resumen.first_error_term});
    else aviso += tabla.texto("aviso_errores_hojas");
    for (std::size_t k = 0; k < sentences.size(); ++k)
      if ((resumen.error_kinds & (1u << k)) &&
          (k == 0 || sentences[k] != sentences[k - 1] || !(resumen.error_kinds & (1u << (k - 1)))))
        aviso += '\n' + formatear(tabla.texto(sentences[k]), {static_cast<long long>(prolog::max_integer_bits)});
  }
  return aviso;
}

std::string aviso_construccion(const resolucion::display_tree& arbol, const idioma& tabla) {
  return aviso_construccion(resolucion::resumen(arbol), tabla);
}

namespace {

using resolucion::join_goal;

// An inner node's whole text: its number, then the goal.
void append_inner_text(std::string& out, const node_text_fields& nodo) {
  char digits[16];
  const auto number_end = std::to_chars(std::begin(digits), std::end(digits), nodo.numero_nodo).ptr;
  out.reserve(out.size() + static_cast<std::size_t>(number_end - digits) + 2 +
              resolucion::joined_size(nodo.objetivo));
  out.append(digits, number_end).append(") ");
  resolucion::append_goal(out, nodo.objetivo);
}

// An inner node: the selected literal between hyphens unless the goal has one literal; a position
// outside the goal falls back to the whole goal rather than reading past it. Each text is written
// once into a string of its final size: a large tree has a million of them.
node_texts inner_node_texts(const node_text_fields& nodo) {
  node_texts texts;
  append_inner_text(texts.completo, nodo);
  const bool in_goal = nodo.indice >= 1 && static_cast<std::size_t>(nodo.indice) <= nodo.objetivo.size();
  if (nodo.objetivo.size() == 1 || !in_goal) {
    texts.seleccionado = texts.completo;
  } else {
    const std::string_view number(texts.completo.data(), texts.completo.find(')'));
    const std::string_view literal = nodo.objetivo[static_cast<std::size_t>(nodo.indice) - 1];
    texts.seleccionado.reserve(number.size() + 4 + literal.size());
    texts.seleccionado.append(number).append(") -").append(literal).append("-");
  }
  return texts;
}

std::string leaf_text(const node_text_fields& nodo, const idioma& tabla) {
  const long long n = nodo.numero_nodo;
  if (nodo.tipo_nodo == "exito") {
    return formatear(tabla.texto("exito"), {n, std::string(nodo.respuesta_computada)});
  }
  if (nodo.tipo_nodo == "corte") {
    return formatear(tabla.texto("corte"), {n, static_cast<long long>(nodo.clausula)});
  }
  // The goal is moved into the arguments, not copied: most leaves of a large tree come this way.
  std::array<texto_arg, 3> args{n, join_goal(nodo.objetivo), 0LL};
  if (nodo.tipo_nodo == "ciclo") {
    const char* key = nodo.ciclica_o_repetida == "ciclica" ? "ciclo_ciclica" : "ciclo_repetida";
    args[2] = static_cast<long long>(nodo.ciclo);
    return formatear(tabla.texto(key), args);
  }
  if (nodo.tipo_nodo == "error" && nodo.error) {
    const std::string explicacion = explicacion_error(*nodo.error, tabla);
    return formatear(tabla.texto("error"), {n, std::get<std::string>(args[1]), explicacion, nodo.error->termino});
  }
  const char* key = nodo.tipo_nodo == "tope" ? "tope" : "fallo";
  return formatear(tabla.texto(key), std::span<const texto_arg>(args.data(), 2));
}

}  // namespace

node_texts a_texto(const node_text_fields& nodo, const idioma& tabla) {
  if (nodo.tipo_nodo == "nodo") return inner_node_texts(nodo);
  std::string text = leaf_text(nodo, tabla);
  return {text, std::move(text)};
}

node_texts a_texto(const node_text_fields& nodo) { return a_texto(nodo, idioma::instancia()); }

void append_texto_completo(std::string& out, const node_text_fields& nodo, const idioma& tabla) {
  if (nodo.tipo_nodo == "nodo") return append_inner_text(out, nodo);
  // A leaf's text is made whole by the table's formatter: taken as it is where nothing precedes it.
  if (out.empty()) out = leaf_text(nodo, tabla);
  else out += leaf_text(nodo, tabla);
}

}  // namespace configuracion
