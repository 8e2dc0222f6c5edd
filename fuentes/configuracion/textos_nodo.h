// The two display texts of a tree node (the whole goal, or the selected literal only), made from the
// node's stored texts and the language table; shared by the canvas items and the batch command.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "configuracion/idioma.h"
#include "resolucion/display_tree.h"
#include "resolucion/node_kind.h"

namespace configuracion {

struct node_text_fields {
  std::string_view tipo_nodo;  // nodo, fallo, tope, ciclo, corte, exito, error
  int numero_nodo = 0;
  resolucion::literal_texts objetivo;  // literal texts
  int indice = 1;                      // 1-based position of the selected literal
  std::string_view respuesta_computada;
  int ciclo = 0;                                    // the earlier node a loop leaf coincides with
  std::string_view ciclica_o_repetida;              // ciclica or repetida for a loop leaf
  int clausula = 0;                                 // the clause recorded with a pruned leaf
  const resolucion::branch_error* error = nullptr;  // what ended an error leaf
};

struct node_texts {
  std::string completo;      // texto_completo
  std::string seleccionado;  // texto_seleccionado
};

node_texts a_texto(const node_text_fields& nodo, const idioma& tabla);
node_texts a_texto(const node_text_fields& nodo);  // with the process's table
// The whole-goal text alone (a_texto's completo), appended to `out`: writers of large trees reuse one
// buffer for every node.
void append_texto_completo(std::string& out, const node_text_fields& nodo, const idioma& tabla);

// What an error that ended a branch means, in the table's language ("error: M is not bound").
std::string explicacion_error(const resolucion::branch_error& error, const idioma& tabla);

// What a built tree's user is told once: that the memory guard stopped the build (the drawing is
// incomplete) and that branches end in errors; empty when neither happened.
std::string aviso_construccion(const resolucion::tree_summary& resumen, const idioma& tabla);
std::string aviso_construccion(const resolucion::display_tree& arbol, const idioma& tabla);

}  // namespace configuracion
