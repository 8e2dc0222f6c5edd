// The tree as plain text for a terminal: one node per line, indented by depth, with its arc label,
// number, goal and end mark. A subsidiary tree is indented one step more under its node, its root
// marked [subarbol]. Written as the nodes come, through a buffer flushed now and then.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/output_buffer.h"
#include "resolucion/display_sink.h"

namespace cli {

class text_writer final : public resolucion::display_sink {
 public:
  explicit text_writer(std::ostream& stream) : out_(stream) {}

  void begin(const std::vector<resolucion::display_clause>&, const resolucion::tree_summary&) override {}
  void node(const resolucion::node_record& nodo) override;
  // Writes what is left in the buffer.
  void finish() { out_.flush(); }

 private:
  output_buffer out_;
  std::vector<int> subtrees_;  // levels of the roots of the subsidiary trees still open
};

}  // namespace cli
