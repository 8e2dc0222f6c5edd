// The built-in literals that a tree step runs instead of resolving with program clauses: tests,
// is/2, =../2, =/2, \=/2 (these five give at most one child), the built-in predicates of the term
// services (one child per solution), output, and the forms the builder handles itself (call/1..8, cut,
// catch/3, throw/1, and with control constructs on: true, fail, false, conjunction, disjunction,
// if-then-else, the commit marker, \+, findall/3, the soft-cut *-> and its marker). Program clauses for these
// forms are never used, but for the built-in predicates and the output ones other than write/1, writeln/1 and
// nl/0: a program that defines its own is resolved with its clauses.
#pragma once

#include <optional>

#include "prolog/error.h"
#include "prolog/format_directives.h"
#include "prolog/random.h"
#include "prolog/term.h"
#include "resolucion/substitution.h"

namespace resolucion {

enum class builtin : std::uint8_t {
  none,
  test,
  is,
  univ,
  call,
  unify,
  not_unify,
  output,
  cut,
  catcher,
  throw_ball,
  predicate,
  library_output,  // the program's own definition wins over these
  // control constructs, recognised only when they are switched on
  succeed,
  fail,
  conjunction,
  disjunction,
  if_then,
  negation,
  findall,
  soft_if_then,
  soft_commit
};

// The built-in form of a (non-variable) literal, or `none`. Without `control` the control constructs
// are ordinary literals.
builtin classify(prolog::term literal, bool control);

// Whether name/arity is one of the forms above (control constructs included).
bool is_builtin(std::uint32_t name, std::uint32_t arity);

// Runs a test, is, =.., = or \= literal on the current terms: nullopt when it has no child, otherwise
// the child's unifier (empty for tests and \=). Errors of evaluation come back as values.
prolog::result<std::optional<substitution>> run_builtin(builtin kind, prolog::term literal,
                                                        prolog::term_arena& arena, prolog::random_source& random);

// The solutions of a built-in predicate as unifiers with its literal, in Prolog's order; `more` when
// the enumeration was cut short (the rest is not shown).
struct builtin_solutions {
  std::vector<substitution> unifiers;
  bool more = false;
};
prolog::result<builtin_solutions> run_predicate(prolog::term literal, prolog::term_arena& arena);

// What an output literal prints when the output stands at `column` of its line.
prolog::printed run_output(prolog::term literal, std::size_t column, prolog::term_arena& arena,
                           prolog::random_source& random);

}  // namespace resolucion
