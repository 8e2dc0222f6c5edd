// The SLD tree builder: the root from the goal, then every node processed depth first and numbered in
// pre-order: depth limit, prune test, success, loop test, then one step (a built-in, a cut, or
// resolution with the program clauses whose heads unify with the selected literal).
// Recursion follows the tree's depth only, which the depth limit bounds.
#pragma once

#include <optional>
#include <vector>

#include "resolucion/hbvs.h"
#include "resolucion/resolver.h"
#include "resolucion/sld_tree.h"

namespace resolucion {

// Everything one build makes; freed together.
struct sld_build {
  prolog::term_arena arena;
  objetivo goal;
  programa program;
  std::vector<prolog::term> goal_vars;  // the goal's variables, in goal-name order
  node_store nodes;                     // pre-order: node n is nodes[n - 1]
  span_pool pool;
  cut_store cuts;
  std::vector<printed_text> salida;
};

// The memory guard's limits, resolved from the request and the environment.
struct build_limits {
  std::size_t max_nodes = default_max_nodes;
  std::size_t max_bytes = default_max_nodes * 1024;
};
build_limits limits_of(const build_request& request);

// Reads the goal, then the program (the program is not read when the goal fails), and builds the tree.
std::optional<failure_message> resolver(const build_request& request, sld_build& build);

// Builds the tree of build.goal against build.program (both already read).
std::optional<failure_message> build_tree(const build_request& request, sld_build& build);

}  // namespace resolucion
