// The built-in literals that a tree step runs instead of resolving with program clauses: tests,
// is/2, =../2, =/2, \=/2 (these five give at most one child), and the forms the builder handles itself
// (call/1..8, output, cut, and with control constructs on: true, fail, false, conjunction, disjunction,
// if-then-else, the commit marker, \+, findall/3, the soft-cut *-> and its marker). Program clauses for these forms are never used.
#pragma once

#include <optional>

#include "prolog/error.h"
#include "prolog/random.h"
#include "prolog/term.h"
#include "resolucion/substitution.h"

namespace resolucion {

enum class builtin : std::uint8_t {
  none, test, is, univ, call, unify, not_unify, write, writeln, nl, cut,
  // control constructs, recognised only when they are switched on
  succeed, fail, conjunction, disjunction, if_then, negation, findall, soft_if_then, soft_commit
};

// The built-in form of a (non-variable) literal, or `none`. Without `control` the control constructs
// are ordinary literals.
builtin classify(prolog::term literal, bool control);

// Runs a test, is, =.., = or \= literal on the current terms: nullopt when it has no child, otherwise
// the child's unifier (empty for tests and \=). Errors of evaluation come back as values.
prolog::result<std::optional<substitution>> run_builtin(builtin kind, prolog::term literal,
                                                        prolog::term_arena& arena,
                                                        prolog::random_source& random);

}  // namespace resolucion
