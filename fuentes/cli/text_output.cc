// Text of a display tree. A line reads
//   <two blanks per level>[<step> <unifier>] <number>: <goal> <end mark>
// where the root has no arc label, an empty goal shows as the empty clause, and successes add the
// computed answer. The root of a subsidiary tree (\+, findall/3) reads [subarbol] instead of its arc,
// and the nodes of a subsidiary tree are indented two more blanks for every tree they hang in.
#include "cli/text_output.h"

#include <string>
#include <vector>

#include "cli/json_number.h"
#include "resolucion/node_kind.h"

namespace cli {
namespace {

using resolucion::node_record;
using resolucion::tipo_nodo;

void append_arc(std::string& line, const node_record& nodo) {
  line += '[';
  switch (nodo.paso) {
    case resolucion::step_kind::cl:
      line += "cl ";
      line += resolucion::clause_label(nodo.paso_numero);  // short: no allocation
      break;
    case resolucion::step_kind::prim: line += "prim"; break;
    case resolucion::step_kind::ac:
      line += "ac ";
      append_int(line, nodo.paso_numero);
      break;
  }
  line += ' ';
  line += nodo.sustitucion;
  line += "] ";
}

void append_goal(std::string& line, const node_record& nodo) {
  if (nodo.objetivo.empty()) {
    line += "\u25a1";
    return;
  }
  for (std::size_t i = 0; i < nodo.objetivo.size(); ++i) {
    if (i > 0) line += ", ";
    line += nodo.objetivo[i];
  }
}

void append_end(std::string& line, const node_record& nodo) {
  switch (resolucion::tipo_de(nodo)) {
    case tipo_nodo::nodo: return;
    case tipo_nodo::fallo: line += "  fallo"; return;
    case tipo_nodo::exito:
      line += "  exito ";
      line += nodo.respuesta;
      return;
    case tipo_nodo::tope: line += "  tope"; return;
    case tipo_nodo::ciclo:
      line += "  ciclo ";
      append_int(line, nodo.marca_nodo);
      line += nodo.clase == resolucion::loop_kind::repetida ? " (repetida)" : " (ciclica)";
      return;
    case tipo_nodo::corte:
      line += "  corte ";
      append_int(line, nodo.marca_nodo);
      return;
    case tipo_nodo::error:
      line += "  error ";
      if (nodo.error) line += nodo.error->termino;
      return;
  }
}

}  // namespace

void text_writer::node(const node_record& nodo) {
  // The subsidiary trees this node hangs in: those whose root is deeper than the node have ended.
  while (!subtrees_.empty() && subtrees_.back() >= nodo.nivel) subtrees_.pop_back();
  if (nodo.subsidiaria) subtrees_.push_back(nodo.nivel);
  std::string& line = out_.text();
  line.append(2 * (static_cast<std::size_t>(nodo.nivel) + subtrees_.size()), ' ');
  if (nodo.subsidiaria) line += "[subarbol] ";
  else if (nodo.padre != 0) append_arc(line, nodo);
  append_int(line, nodo.numero);
  line += ": ";
  append_goal(line, nodo);
  append_end(line, nodo);
  line += '\n';
  out_.flush_if_full();
}

}  // namespace cli
