// A finished tree handed over one node at a time: the program and the tree's summary first, then every
// node's display record in pre-order. Writers that need no whole tree (the batch command's text and
// JSON) take the nodes as they come; `tree_collector` keeps them all as a display tree.
#pragma once

#include <string_view>
#include <vector>

#include "resolucion/display_tree.h"
#include "resolucion/node_kind.h"

namespace resolucion {

class display_sink {
 public:
  virtual void begin(const std::vector<display_clause>& programa, const tree_summary& resumen) = 0;
  // The record and the texts it views are lent for the call only.
  virtual void node(const node_record& nodo) = 0;

 protected:
  ~display_sink() = default;
};

// Keeps every node: the display tree of the program's window and of the unification trace.
class tree_collector final : public display_sink {
 public:
  void begin(const std::vector<display_clause>& programa, const tree_summary& resumen) override;
  void node(const node_record& nodo) override;
  display_tree take() { return std::move(tree_); }

 private:
  display_tree tree_;
};

// Hands a display tree, already whole, to a sink.
void recorrer(const display_tree& arbol, display_sink& sink);

// A lent record's node with texts of its own.
display_node owned_node(const node_record& nodo);
// `nodo` lent: the record views its texts, and `goal` holds the views of its literals.
node_record lent_node(const display_node& nodo, std::vector<std::string_view>& goal);

}  // namespace resolucion
