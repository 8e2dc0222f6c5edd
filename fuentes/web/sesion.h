// One session of the web page: builds a tree from the texts of a program and a goal with the batch
// command's options, writing its JSON as the batch command does, keeps it for the drawing of its first
// nodes and for the unification traces, and says how the memory guard ended the build.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resolucion/display_tree.h"
#include "resolucion/resolver.h"
#include "web/ajustes.h"
#include "web/live_drawing.h"

namespace web {

struct resultado {
  std::string error;   // why no tree came (usage or build), in the user's language; empty with a tree
  std::string json;    // the tree as the batch command's --format json writes it
  std::string aviso;   // the build's warnings (memory guard, node budget, error leaves)
  std::string salida;  // what the program printed
  std::vector<resolucion::printed_text> piezas;  // the same, piece by piece with the node that printed it
  bool guard_stopped = false;                    // the memory guard ended the build early
  int nodos = 0;
};

class sesion {
 public:
  // `opciones`: the batch command's options (e.g. "--depth", "7"); PROGRAM and GOAL are the texts.
  resultado construir(const std::string& programa, const std::string& objetivo,
                      const std::vector<std::string>& opciones);
  // Draws the first `nodos` nodes of the last tree in pre-order (all when larger), keeps the drawing
  // and gives its layout.
  drawing_layout dibujar(int nodos);
  // The markup of the given pieces of the kept drawing (empty strings without one).
  std::vector<std::string> piezas(const std::vector<std::int32_t>& cuales) const;
  // The drawing (SVG) of the first `nodos` nodes, as dibujar draws them.
  std::string dibujo(int nodos);
  // The unification trace of node `numero` of the last tree, or why it has none.
  std::string traza(int numero);
  // The table of language `codigo` becomes the one of every text the module writes.
  static void usar_idioma(const std::string& codigo);

 private:
  // The whole display tree, made from the build when the page first draws or traces; the build is then
  // let go.
  const resolucion::display_tree& arbol();

  std::optional<resolucion::built_tree> construido_;
  std::optional<resolucion::display_tree> arbol_;
  ajustes ajustes_;
  std::unique_ptr<live_drawing> dibujo_;
};

}  // namespace web
