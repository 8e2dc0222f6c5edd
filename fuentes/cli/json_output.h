// The tree and program as one JSON object with fixed keys, for external checks and scripts.
// Written as the nodes come, in pre-order, through a buffer flushed now and then: nothing of the tree
// is kept but the levels of the nodes still open (and the nodes whose subsidiary tree is open).
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/node_boxes.h"
#include "cli/output_buffer.h"
#include "resolucion/display_sink.h"

namespace cli {

// Appends the node's text with the whole goal, as the program's window shows it, in the configured
// language.
void append_node_text(std::string& out, const resolucion::node_record& nodo);

// Appends `text` as a JSON string (quotes included): UTF-8 passes through, control characters,
// quotes and backslashes are escaped.
void append_json_string(std::string& out, std::string_view text);

class json_writer final : public resolucion::display_sink {
 public:
  // `salida`, what the program printed during the build, is read when the tree begins. With `boxes`,
  // every node also gets its drawn box and its arc label's.
  json_writer(std::ostream& stream, const std::string& salida, const node_boxes* boxes = nullptr)
      : out_(stream), salida_(salida), boxes_(boxes) {}

  void begin(const std::vector<resolucion::display_clause>& programa,
             const resolucion::tree_summary& resumen) override;
  void node(const resolucion::node_record& nodo) override;
  // Closes the open nodes and the document, and writes what is left in the buffer.
  void finish();

  // What a node's fields leave to write after them and after its subsidiary tree, if any.
  struct node_rest {
    int numero = 0;
    int nivel = 0;
    resolucion::end_mark fin = resolucion::end_mark::hijos;
    int marca_nodo = 0;
    resolucion::loop_kind clase = resolucion::loop_kind::ninguno;
    std::shared_ptr<const resolucion::branch_error> error;
  };
  static node_rest rest_of(const resolucion::node_record& nodo) {
    return {nodo.numero, nodo.nivel, nodo.fin, nodo.marca_nodo, nodo.clase, nodo.error};
  }

 private:
  // The node's children list opened, or its end mark and closing brace.
  void append_rest(const node_rest& nodo);
  // Closes the open children lists and subsidiary trees at `nivel` or deeper.
  void close_down_to(int nivel);

  struct open_node {
    int nivel;        // a children list: its node's level; a subsidiary tree: its root's
    bool subtree;     // a subsidiary tree, whose node's rest comes when it ends
    node_rest owner;  // of a subsidiary tree's node: its children or end mark
  };

  output_buffer out_;
  const std::string& salida_;
  const node_boxes* boxes_;
  std::string text_;             // a node's text, reused from node to node
  std::vector<open_node> open_;  // children lists and subsidiary trees still open
  int last_ = 0;                 // number of the last node written
};

}  // namespace cli
