// The text of the label on the arc entering a node, as the display settings choose it: the clause number,
// the unifier, both or neither; a cut step's and a pruned leaf's cut marks. Shared by the canvas and the batch
// command, so that the boxes it reports are those of the texts drawn.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "resolucion/node_kind.h"

namespace escena {

struct arc_label_fields {
  resolucion::tipo_nodo tipo_nodo;
  int corte = 0;                    // the node that launched the cut, for cut steps and pruned leaves
  std::string_view objetivo_padre;  // the parent's literal resolved here
  int clausula = 0;                 // clause used (negative: the library's); 0 for the root, built-ins and cuts
  std::string_view sustitucion;     // "{}" when empty
  int aridad = 0;                   // a built-in predicate's step: its arity (objetivo_padre is the call)
};

// Writes the label into `out` (a buffer reused from node to node); `etiqueta_arcos` is umg, numclausula,
// ambos or ninguna (which leaves only the cut marks).
void arc_label_text(const arc_label_fields& arco, std::string_view etiqueta_arcos, std::string& out);

// The cells of that text (display_width.h), counted without writing it: the batch command's boxes read
// each unifier where the build keeps it.
std::size_t arc_label_cells(const arc_label_fields& arco, std::string_view etiqueta_arcos);

}  // namespace escena
