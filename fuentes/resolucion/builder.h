// The SLD tree builder: the root from the goal, then every node processed depth first and numbered in
// pre-order: prune test, depth limit, success, loop test, then one step (a built-in, a cut, or
// resolution with the program clauses whose heads unify with the selected literal). An error ends its
// branch as an error leaf and, as in Prolog, the whole build there, unless catch/3 catches it or the
// request asks to go on and show the rest. Past the memory budget nothing more is
// expanded: the nodes made so far are kept, those left unexpanded as depth-limit leaves.
// Recursion follows the tree's depth only, which the depth limit bounds.
#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "prolog/error.h"
#include "resolucion/hbvs.h"
#include "resolucion/list_library.h"
#include "resolucion/memory_guard.h"
#include "resolucion/resolver.h"
#include "resolucion/sld_tree.h"

namespace resolucion {

// The error that ended a branch, and for an instantiation error the variable that had no value.
struct leaf_error {
  prolog::prolog_error error;
  std::string_view culprit;  // its text with the node's names; empty when there is none
  std::string hint;          // for an unknown procedure, the defined one meant ("padre/2"); may be empty
};

// Everything one build makes; freed together.
struct sld_build {
  prolog::term_arena arena;
  prolog::term_arena library_terms;  // the library's clauses: outside the memory guard's count
  objetivo goal;
  programa program;
  list_library library;                    // empty when the request names no library file
  std::vector<const hbv*> library_listed;  // the library clauses the listing shows, in library order
  std::vector<prolog::term> goal_vars;     // the goal's variables, in goal-name order
  node_store nodes;                        // pre-order: node n is nodes[n - 1]
  span_pool pool;
  span_pool step_pool;               // a node's names, unifier and cuts: given back with its parent's step
  text_store texts;                  // the nodes' display texts
  prolog::block_arena step_scratch;  // what one step needs only while it makes its children
  std::vector<leaf_error> errors;    // error leaf with marca_nodo k holds errors[k - 1]
  // The error leaf where Prolog's run ends: the first one met whose error nothing caught; 0 for none.
  int first_error = 0;
  bool after_error_continues = false;  // the nodes after first_error were built all the same
  memory_guard guard;                  // once it has stopped the expansion, nothing more is expanded
  std::vector<printed_text> salida;    // what the output predicates printed, in order
  std::size_t salida_column = 0;       // where that output's last line stands, for format's column stops
};

// Reads the goal text, then the program text (the program is not looked at when the goal fails), then
// the library when the request names one, and builds the tree.
std::optional<failure_message> resolver(const build_request& request, const source_texts& texts, sld_build& build);

// Builds the tree of build.goal against build.program (both already read).
void build_tree(const build_request& request, sld_build& build);

}  // namespace resolucion
