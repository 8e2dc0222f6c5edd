// What a finished node is drawn as, and the summary of a whole tree (status, node count, depth):
// shared by the program's execution controller and the batch command. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "resolucion/display_tree.h"

namespace resolucion {

enum class tipo_nodo { nodo, fallo, exito, tope, ciclo, corte, error };

// The symbolic name of a kind: "nodo", "fallo", "exito", "tope", "ciclo", "corte" or "error".
const char* nombre(tipo_nodo tipo);

// The drawable kind of a node. A depth-limit leaf whose goal is empty reached a success and is
// drawn as one.
tipo_nodo tipo_de(end_mark fin, bool has_children, bool goal_empty);
template <class Text, class Texts, class Numbers>
tipo_nodo tipo_de(const basic_display_node<Text, Texts, Numbers>& nodo) {
  return tipo_de(nodo.fin, !nodo.hijos.empty(), nodo.objetivo.empty());
}

// The node that the drawn `corte` field names: the cut that pruned a `corte` leaf, otherwise the owner
// of the cut step that made the node, otherwise 0.
template <class Text, class Texts, class Numbers>
int corte_de(const basic_display_node<Text, Texts, Numbers>& nodo) {
  if (nodo.fin == end_mark::corte) return nodo.marca_nodo;
  return nodo.paso == step_kind::ac ? nodo.paso_numero : 0;
}
// The arity of the built-in predicate whose step made the node (its arc names it), or 0.
template <class Text, class Texts, class Numbers>
int aridad_de(const basic_display_node<Text, Texts, Numbers>& nodo) {
  return nodo.paso == step_kind::prim ? nodo.paso_numero : 0;
}

struct tree_summary {
  bool completo = true;  // no branch was stopped by the depth limit with goals left, nor by an error
  int numero_nodos = 0;
  int maxima_profundidad = 0;          // depth of the deepest leaf
  bool error_leaves = false;           // some branch ended at a built-in's error
  std::uint16_t error_kinds = 0;       // bit k: some branch ended at an error named error_leaf_kinds[k]
  build_stop stopped_by;               // the memory guard's limit that stopped the build, if one did
  int first_error = 0;                 // the error leaf where Prolog's run ends; 0 when none does
  std::string first_error_term;        // its error term
  bool after_error_continues = false;  // the nodes after first_error were built all the same
};

// The errors a branch may end at, in the order the summary tells them.
inline constexpr std::array<std::string_view, 10> error_leaf_kinds{
    "instantiation_error",  "type_error",     "domain_error", "existence_error", "evaluation_error",
    "representation_error", "resource_error", "syntax_error", "format",          "format_argument_type"};

// Notes in `summary` that a branch ended at the error named `nombre` ("type_error", ...).
void contar_error(tree_summary& summary, std::string_view nombre);

// Counts one more node, of kind `tipo` at depth `nivel`, into `summary`.
void contar(tree_summary& summary, tipo_nodo tipo, int nivel);

tree_summary resumen(const display_tree& arbol);

}  // namespace resolucion
