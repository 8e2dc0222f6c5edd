// The control constructs a goal may hold: conjunctions taken apart into goal lists, the `!` that a
// construct lets through to its clause (transparent cuts), and the marker that commits an
// if-then-else once its condition has succeeded.
#pragma once

#include <span>
#include <vector>

#include "prolog/error.h"
#include "prolog/term.h"

namespace resolucion {

// The atom '->' standing alone in a goal list: the commit of an if-then-else, a cut local to the
// construct.
prolog::atom commit_atom();

// The atom '*->' standing alone in a goal list: reached once the condition of (C *-> T ; E) has
// succeeded, it drops E only; C's other solutions stay.
prolog::atom soft_commit_atom();

// The literals of a goal: a conjunction taken apart at every level, left to right. Walked with a
// work stack: conjunctions may nest deeply.
std::vector<prolog::term> goal_literals(prolog::term goal);

// True when the literal is `!`, the commit marker, or a conjunction, disjunction or if-then-else
// holding a `!` that cuts the clause the literal belongs to (not one under call/1, \+ or findall/3,
// which are opaque). The one test of whether a goal may prune: clause cuts, goal cuts, loop tests.
bool holds_transparent_cut(prolog::term literal);

// The positions of the literals of a list that hold a transparent cut.
std::vector<std::uint32_t> cut_positions(std::span<const prolog::term> literals);

// The goal call/N runs: call(G, A1, ..., Ak) adds A1 ... Ak after G's own arguments. A variable G is an
// instantiation error, a G that is not callable a type_error(callable, G), as in Prolog.
prolog::result<prolog::term> called_goal(prolog::term call, prolog::term_arena& arena);

}  // namespace resolucion
