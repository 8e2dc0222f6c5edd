// Conjunctions taken apart, transparent cuts found, the commit marker of if-then-else.
#include "resolucion/control.h"

#include "prolog/writer.h"

namespace resolucion {

using prolog::term;

// The marker shares its name with the if-then construct and only the arity separates them, so test
// for it with is_atom and for the construct with is_compound and arity 2.
prolog::atom commit_atom() {
  static const prolog::atom arrow = prolog::atom::intern("->");
  return arrow;
}

prolog::atom soft_commit_atom() {
  static const prolog::atom soft = prolog::atom::intern("*->");
  return soft;
}

// A goal that is no conjunction, a variable included, comes back as the only literal, so the list
// is never empty.
std::vector<term> goal_literals(term goal) {
  std::vector<term> literals;
  std::vector<term> pending{goal};
  while (!pending.empty()) {
    term g = pending.back();
    pending.pop_back();
    if (prolog::is_compound(g, prolog::atoms::comma, 2)) {
      // The right side goes in first so that the left is popped first. For ((a,b),c) the stack
      // holds c and (a,b), then c, b and a, which yields a, b, c.
      pending.push_back(g->arg(1));
      pending.push_back(g->arg(0));
    } else {
      literals.push_back(g);
    }
  }
  return literals;
}

namespace {

bool is_cut_or_commit(term t) {
  return prolog::is_atom(t, prolog::atoms::cut) || prolog::is_atom(t, commit_atom()) ||
         prolog::is_atom(t, soft_commit_atom());
}

// A conjunction, disjunction or if-then-else: the constructs a `!` passes through to its clause.
bool is_transparent(term t) {
  static const prolog::atom semicolon = prolog::atom::intern(";");
  return prolog::is_compound(t, prolog::atoms::comma, 2) || prolog::is_compound(t, semicolon, 2) ||
         prolog::is_compound(t, commit_atom(), 2) || prolog::is_compound(t, soft_commit_atom(), 2);
}

}  // namespace

bool holds_transparent_cut(term literal) {
  // Most literals are neither: decided without a work stack, since every node's goals are tested.
  if (!is_transparent(literal)) return is_cut_or_commit(literal);
  // Only whether a cut exists matters, so the order of the walk is free and the first one found
  // ends it.
  std::vector<term> pending{literal};
  while (!pending.empty()) {
    term g = pending.back();
    pending.pop_back();
    if (is_cut_or_commit(g)) return true;
    if (is_transparent(g)) {
      pending.push_back(g->arg(0));
      pending.push_back(g->arg(1));
    }
  }
  return false;
}

// Positions count from 0 and ascend: p, !, (q ; !) gives 1 and 2.
std::vector<std::uint32_t> cut_positions(std::span<const term> literals) {
  std::vector<std::uint32_t> positions;
  for (std::size_t i = 0; i < literals.size(); ++i)
    if (holds_transparent_cut(literals[i])) positions.push_back(static_cast<std::uint32_t>(i));
  return positions;
}

prolog::result<term> called_goal(term call, prolog::term_arena& arena) {
  term goal = call->arg(0);
  // Tested before callability, since a variable would otherwise be reported as a type error.
  if (prolog::is_var(goal)) return prolog::prolog_error{prolog::error_kind::instantiation, {}, {}};
  if (!prolog::is_callable(goal))
    return prolog::prolog_error{prolog::error_kind::type, "callable", prolog::write_term(goal)};
  // call/1 returns the goal term itself and builds nothing.
  if (call->arity == 1) return goal;
  std::vector<term> args;
  if (prolog::is_compound(goal)) args.assign(goal->args().begin(), goal->args().end());
  // Starts at 1 because argument 0 is the goal: call(plus(1), 2, X) becomes plus(1, 2, X), and
  // call(foo, a) becomes foo(a).
  for (std::uint32_t i = 1; i < call->arity; ++i) args.push_back(call->arg(i));
  return arena.compound(prolog::name_of(goal), std::span<const term>(args));
}

}  // namespace resolucion
