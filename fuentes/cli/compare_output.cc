// Text and JSON of a comparison.
#include "cli/compare_output.h"

#include "cli/json_output.h"

namespace cli {
namespace {

// Appends two lines. With 5 nodes, depth 2 and no successes or answers, "first" gives "first:
// nodes 5, depth 2, successes 0" and then "  answers: none".
void append_profile_text(std::string& out, const char* name, const resolucion::tree_profile& p) {
  out += std::string(name) + ": nodes " + std::to_string(p.nodos) + ", depth " + std::to_string(p.profundidad) +
         ", successes " + std::to_string(p.exitos) + "\n  answers:";
  if (p.respuestas.empty()) out += " none";
  for (const std::string& r : p.respuestas) out += ' ' + r;
  out += '\n';
}

// Appends one complete object with no newline, so the caller can place it as a value inside a
// larger object.
void append_profile_json(std::string& out, const resolucion::tree_profile& p) {
  out += "{\"nodes\": " + std::to_string(p.nodos) + ", \"depth\": " + std::to_string(p.profundidad) +
         ", \"successes\": " + std::to_string(p.exitos) + ", \"answers\": [";
  for (std::size_t i = 0; i < p.respuestas.size(); ++i) {
    if (i > 0) out += ", ";
    // Answers go through the string helper, not straight into the output, because a quote or
    // backslash in one would break the JSON.
    append_json_string(out, p.respuestas[i]);
  }
  out += "]}";
}

}  // namespace

std::string comparison_text(const resolucion::tree_comparison& c) {
  std::string out;
  append_profile_text(out, "first", c.izquierdo);
  append_profile_text(out, "second", c.derecho);
  // The std::string wrapper is needed: two C strings cannot be joined with +.
  out += std::string("answer sets agree: ") + (c.respuestas_iguales ? "yes" : "no") + '\n';
  // Zero means that no difference was found, so 4 prints "node 4" and 0 prints "none".
  out += "first difference: " +
         (c.primera_diferencia == 0 ? std::string("none") : "node " + std::to_string(c.primera_diferencia)) + '\n';
  return out;
}

std::string comparison_json(const resolucion::tree_comparison& c) {
  std::string out = "{\"first\": ";
  append_profile_json(out, c.izquierdo);
  out += ", \"second\": ";
  append_profile_json(out, c.derecho);
  out += std::string(", \"answers_agree\": ") + (c.respuestas_iguales ? "true" : "false");
  // The number and null are both written without quotes, so a consumer can tell them apart by
  // type.
  out += ", \"first_difference\": " +
         (c.primera_diferencia == 0 ? std::string("null") : std::to_string(c.primera_diferencia)) + "}\n";
  return out;
}

}  // namespace cli
