// Which predicates a call can reach: those the program defines or declares dynamic, the built-ins and
// the library's. A call that reaches none raises Prolog's existence error; the table also finds the
// defined predicate the user probably meant, and the program's calls that can reach nothing.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "prolog/term.h"
#include "resolucion/hbvs.h"
#include "resolucion/list_library.h"

namespace resolucion {

// assert/1, asserta/1, assertz/1, retract/1, retractall/1: a program that changes itself while it
// runs, which a tree of its clauses cannot show.
bool modifies_program(prolog::term literal);

// A program's call that no clause, declaration, built-in or library predicate answers.
struct undefined_call {
  int clause = 0;         // the clause's numero
  int line = 0;           // where the clause begins in its file
  std::string indicator;  // "pdare/2"
};

class known_procedures {
 public:
  // `library`, when given, is the loaded list library (list_library::defines).
  explicit known_procedures(const programa& program, const list_library* library = nullptr);

  // Whether a call of the callable `literal` reaches a definition.
  bool defined(prolog::term literal) const;

  // "padre/2": a defined predicate of the same name and another arity, else one whose name is one or
  // two edits away; empty when there is none.
  std::string suggestion(prolog::term literal) const;

  // The calls of the program's clause bodies, also inside control constructs and the goals that
  // built-ins call, that reach no definition; each predicate once per clause, in clause order.
  std::vector<undefined_call> undefined_calls(const programa& program) const;

 private:
  bool defined(std::uint32_t name, std::uint32_t arity) const;

  std::unordered_set<std::uint64_t> program_;  // name << 32 | arity of heads and dynamic declarations
  std::vector<std::uint64_t> in_order_;        // the same, in the order first met
  bool any_head_ = false;                      // a clause head is a variable: every call may match it
  const list_library* library_;
};

// Name/Arity of a callable term, written as Prolog writes a predicate indicator.
std::string indicator_of(prolog::term literal);

}  // namespace resolucion
