// Two trees of one goal set side by side, as a teacher compares them (the selection rule changes the
// tree, not the answers): each tree's size, depth, successes and answers in order, whether the answer
// sets agree, and the first node where the trees part. Shared by the window's split view and the batch
// command's --compare.
#pragma once

#include <string>
#include <vector>

#include "resolucion/display_tree.h"

namespace resolucion {

struct tree_profile {
  int nodos = 0;
  int profundidad = 0;                  // depth of the deepest leaf, as the status line gives it
  int exitos = 0;                       // successes of the goal itself, not of a \+ or findall/3 inside it
  std::vector<std::string> respuestas;  // the computed answers of those successes, in pre-order
};

struct tree_comparison {
  tree_profile izquierdo, derecho;
  // Both trees give the same answers, each counted once and in any order; variables that no clause
  // named (_G...) count as the same when they stand alike.
  bool respuestas_iguales = false;
  // The first node number, in pre-order, whose goal (its variables that no clause named compared as
  // for the answers), drawn kind or parent differs between the trees, or that only one tree has; 0 when
  // the trees are the same.
  int primera_diferencia = 0;
};

tree_profile perfil(const display_tree& arbol);

tree_comparison comparar(const display_tree& izquierdo, const display_tree& derecho);

}  // namespace resolucion
