// The finished tree and program as texts only: what leaves the core once terms have been written with
// the users' variable names. Nodes are kept flat, in pre-order, so node number n is nodes[n - 1].
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resolucion/build_limit.h"

namespace resolucion {

// How a node was made: by program clause `numero` (0 for the root), by a built-in, or by a cut step
// that activated the cell of node `numero` (0 when that cell never received an owner).
enum class step_kind : std::uint8_t { cl, prim, ac };

// Why a branch stops; `hijos` means the node was expanded (no children: a failure); `error` that a
// built-in raised an error at the selected literal.
enum class end_mark : std::uint8_t { hijos, exito, tope, ciclo, corte, error };

enum class loop_kind : std::uint8_t { ninguno, ciclica, repetida };

// The error that ended a branch, as texts: the ISO error term and its parts, from which the display
// explains it in the user's language.
struct branch_error {
  std::string termino;   // the formal error, e.g. "instantiation_error", "type_error(evaluable, foo/0)"
  std::string nombre;    // its name: "instantiation_error", "type_error", ...
  std::string esperado;  // the type, domain or evaluation expected; empty for an instantiation error
  std::string culpable;  // the variable without a value, or the offending term; may be empty
  std::string hint;      // an unknown procedure's likely intended one ("padre/2"); may be empty
};

// The literal texts of a goal seen whichever way they are held: owned strings or views.
class literal_texts {
 public:
  literal_texts() = default;
  literal_texts(std::span<const std::string> texts) : strings_(texts.data()), size_(texts.size()) {}
  literal_texts(const std::vector<std::string>& texts) : literal_texts(std::span<const std::string>(texts)) {}
  literal_texts(std::span<const std::string_view> texts) : views_(texts.data()), size_(texts.size()) {}
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view operator[](std::size_t i) const { return strings_ ? std::string_view(strings_[i]) : views_[i]; }

 private:
  const std::string* strings_ = nullptr;
  const std::string_view* views_ = nullptr;
  std::size_t size_ = 0;
};

// A node's fields; `Text` holds one text, `Texts` the goal's literal texts, `Numbers` the children.
template <class Text, class Texts, class Numbers>
struct basic_display_node {
  int numero = 0;
  double factor_multiplicativo = 0.0;  // layout offset relative to the parent
  Texts objetivo;                      // one text per literal
  Text sustitucion;                    // "{}" when empty
  Text objetivo_padre;                 // "x" for the root
  int nivel = 0;
  int seleccionado = 1;  // 1-based position of the selected literal in this node's goal
  step_kind paso = step_kind::cl;
  // The clause number for cl (negative for the list library's), the cut owner for ac; for prim, the arity of a
  // built-in or list library predicate with solutions of its own (between/3, append/3 ...), whose arcs are
  // labelled with it, else 0.
  int paso_numero = 0;
  Text respuesta;
  end_mark fin = end_mark::hijos;
  int marca_nodo = 0;  // ciclo: the earlier node; corte: the node whose cut pruned this one
  loop_kind clase = loop_kind::ninguno;
  int padre = 0;  // parent's number, 0 for the root
  Numbers hijos;  // children's numbers, in order (fin == hijos)
  // The root of the subsidiary tree of a \+ or findall/3 step, 0 when none. Its nodes are numbered
  // as the builder made them: right after this node, before this node's children, like a first child.
  int subarbol = 0;
  // The node's step is a \+ whose goal still holds variables ("floundering"): drawn as Prolog runs it.
  bool con_variables = false;
  // This node is the root of its parent's subsidiary tree, not one of its children. Its tree is drawn
  // in a frame: sides relative to this node in layout units, and its nodes, numbered from this one
  // to marco_ultimo.
  bool subsidiaria = false;
  double marco_izquierda = 0.0;
  double marco_derecha = 0.0;
  int marco_ultimo = 0;
  std::shared_ptr<const branch_error> error;  // fin == error
};

// A node of a display tree, owning its texts.
using display_node = basic_display_node<std::string, std::vector<std::string>, std::vector<int>>;
// A node lent to a sink for one call: views of texts that its maker keeps.
using node_record = basic_display_node<std::string_view, std::span<const std::string_view>, std::span<const int>>;

// The label of clause `numero` in the listing and on the arcs: "3" for the program's third clause,
// "L3" for the list library's third, which is numbered -3.
inline std::string clause_label(int numero) {
  return numero < 0 ? "L" + std::to_string(-numero) : std::to_string(numero);
}

struct display_clause {
  int numero = 0;  // negative for the list library's clauses
  std::string cabeza;
  std::vector<std::string> cuerpo;
  std::vector<std::string> undefined_calls;  // the predicates its body calls that nothing defines ("pdare/2")
};

// A piece of what the output predicates (write/1, format/2 ...) printed while the tree was built,
// with the node whose selected literal printed it.
struct printed_text {
  int nodo = 0;
  std::string texto;
};

struct display_tree {
  std::vector<display_node> nodes;  // pre-order; nodes[i].numero == i + 1
  std::vector<display_clause> programa;
  std::vector<printed_text> salida;  // in the order printed
  // The limit of the memory guard that stopped the build, if one did: the nodes left unexpanded are
  // depth-limit leaves.
  build_stop stopped_by;
  // The error leaf where Prolog's run ends (0: none); with the build going on past it, the nodes
  // numbered after it are ones Prolog never reaches.
  int first_error = 0;
  bool after_error_continues = false;
};

}  // namespace resolucion
