// The SLD tree while it is built: nodes in pre-order (node number n is nodes[n - 1]) holding terms of the
// build's arena. Nodes and their arrays live in large blocks of the build; everything is freed together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>

#include "prolog/block_arena.h"
#include "prolog/term.h"
#include "resolucion/cut.h"
#include "resolucion/display_tree.h"
#include "resolucion/substitution.h"
#include "resolucion/text_store.h"

namespace resolucion {

// A variable-name pair of a tree node; names are interned so that nodes share them.
struct node_name {
  prolog::atom name;
  prolog::term var;
};

// What a node's step made: the terms read while the node is expanded and, along its branch, by the
// loop test. With the builder's memory discipline they may be given back once the node's subtree is
// built, and the node keeps only what the tree shows.
struct node_terms {
  std::span<const prolog::term> goals;
  std::span<const binding> unifier;
  std::span<const node_name> names;
  std::span<const prolog::term> rc;     // value of each goal variable, in goal-name order
  std::span<const cut_barrier> cortes;  // the `!` of the goals and the nodes they cut back to
};

// A node as the tree keeps it. Its terms (node_terms) are the builder's, held only as long as they are
// read again: along the current branch, or, for the loop test among all earlier nodes, the whole tree.
struct sld_node {
  // The display texts, made as the node is numbered (node_texts) and kept in the build's text store.
  kept_list goal_text_list;  // goal_text_count texts
  kept_text unifier_text;
  kept_text answer_text;
  int parent = 0;  // parent's number; 0 for the root
  int level = 0;
  int seleccionado = 1;
  int paso_numero = 0;
  int marca_nodo = 0;  // ciclo: the earlier node; corte: the cut's barrier; error: index in the errors from 1
  std::uint32_t goal_text_count = 0;
  step_kind paso = step_kind::cl;
  end_mark fin = end_mark::hijos;
  loop_kind clase = loop_kind::ninguno;
  bool subsidiaria = false;    // the root of a subsidiary tree (\+, findall/3) hanging from `parent`
  bool con_variables = false;  // the root of the tree of a \+ whose goal still has variables
  // Set on the child that stands for what a one-step library call left: tope when its search was cut
  // short, error (marca_nodo then set) when it raised an error after its solutions.
  end_mark forzado = end_mark::hijos;
};

// The texts of `node`'s goal, one per literal.
inline std::span<const kept_text> goal_texts(const text_store& texts, const sld_node& node) {
  return texts.list(node.goal_text_list, node.goal_text_count);
}

// Node n is at index n - 1; nodes never move while the tree grows.
using node_store = prolog::block_vector<sld_node>;

// Bump allocation of the nodes' arrays, freed with the pool; counts its bytes for the memory guard.
class span_pool {
 public:
  template <class T>
  std::span<const T> copy(std::span<const T> items) {
    static_assert(std::is_trivially_destructible_v<T>);
    if (items.empty()) return {};
    T* out = static_cast<T*>(arena_.allocate(items.size() * sizeof(T), alignof(T)));
    std::uninitialized_copy(items.begin(), items.end(), out);
    return {out, items.size()};
  }
  // A default record of the pool.
  template <class T>
  T* make() {
    static_assert(std::is_trivially_destructible_v<T>);
    return ::new (arena_.allocate(sizeof(T), alignof(T))) T();
  }
  std::size_t bytes_used() const { return arena_.bytes_used(); }
  prolog::block_arena::mark here() const { return arena_.here(); }
  void release(const prolog::block_arena::mark& m) { arena_.release(m); }

 private:
  prolog::block_arena arena_;
};

}  // namespace resolucion
