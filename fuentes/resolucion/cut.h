// Cut cells and cut lists. A cell stands for the alternatives of one node; a cut step activates it and
// every node processed later that holds the active cell (with that node as prune owner) is pruned.
// Lists are chains of shared links ending in an open link: appending fills the open end, so every list
// value reaching that end sees the new cell. Cells and links live in one store per build.
#pragma once

#include <deque>
#include <span>

namespace resolucion {

struct corte {
  int owner = 0;  // node number; 0 while unset
  bool activado = false;
};

struct cut_link {
  corte* cell = nullptr;  // nullptr: the open end
  cut_link* next = nullptr;
};

// A list value: the link it starts at.
using cut_list = cut_link*;

class cut_store {
 public:
  cut_list new_list();

  // Appends a new cell (owner and flag unset) at the open end; returns it.
  corte* insertar_corte(cut_list list);

  // The list without its last cell: a new empty list for one cell; otherwise a new chain of the
  // first cells (the same cell objects) ending in the same open link as `list`.
  cut_list primeros_cortes(cut_list list);

 private:
  std::deque<corte> cells_;
  std::deque<cut_link> links_;
};

inline bool has_cells(cut_list list) { return list->cell != nullptr; }

// The last cell, or nullptr when the list is empty.
corte* ultimo_corte(cut_list list);

// The prune owner for the children of a step: the owner of the last cell, or `owner` when empty.
int corta_las_ramas(cut_list list, int owner);

// The prune test: some cell of the list is active and belongs to `owner`.
bool esta_activado(cut_list list, int owner);

// Labels the cells appended during the step of node `numero` that have no owner yet. Every one of them
// stands for an alternative of that node, so all get its number, not only the last: a cut step then
// always knows whose alternatives it removes, and the prune test never meets an active cell without
// owner. With one cut-bearing child per step (the usual case) only the last cell is concerned.
void etiquetar_corte(std::span<corte* const> appended, int numero);

}  // namespace resolucion
