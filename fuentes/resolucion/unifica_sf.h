// The unification trace of one resolution step: the clause's level copy, the previous and new goals,
// and Robinson's algorithm run step by step on the copy's head and the selected literal, as text.
// Works on the stored display texts only, read back into terms; deep terms are walked with work stacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resolucion/display_tree.h"
#include "resolucion/failure.h"
#include "resolucion/text_table.h"

namespace resolucion {

// What the trace reads from a tree node.
struct trace_node {
  int nivel = 0;                             // the node's depth: the level of its clause copy
  std::vector<std::string> objetivo_previo;  // the parent node's goal literals
  std::string objetivo_padre;                // the literal selected in the parent's goal
  std::string sustitucion;                   // the arc's unifier text
  bool exito = false;                        // a success node (its new goal is not shown)
  std::vector<std::string> objetivo;         // the node's own goal literals
};

// What the trace reads from the program clause that made the node.
struct trace_clause {
  int numero_nodo = 0;
  std::string cabeza;
  std::vector<std::string> cuerpo;
};

// The whole explanation, every line ended by LF, keyed texts from `tabla`. A stored text that does
// not read back as a term gives error_creacion_arbol naming it.
or_failure<std::string> unificasf(const trace_node& nodo, const trace_clause& clausula, const text_table& tabla);

// Whether a node of a built tree has a trace: it was made by a program clause and is not a branch
// pruned by a cut.
bool tiene_traza(const display_node& nodo);

// The trace of a node of `arbol` that has one (tiene_traza), from its texts, its parent's goal and
// its clause.
or_failure<std::string> unificasf(const display_tree& arbol, const display_node& nodo, const text_table& tabla);

// `texto` with `nivel` appended to every variable name, unnamed variables first named _A, _B, ...
or_failure<std::string> actualizar_nivel(int nivel, std::string_view texto);

// The clause's level copy as listed in the trace: "N head." or "N head:-" and one indented line
// per body literal.
or_failure<std::string> crear_lista_p(int nivel, const trace_clause& clausula);

}  // namespace resolucion
