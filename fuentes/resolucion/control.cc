// Conjunctions taken apart, transparent cuts found, the commit marker of if-then-else.
#include "resolucion/control.h"

namespace resolucion {

using prolog::term;

prolog::atom commit_atom() {
  static const prolog::atom arrow = prolog::atom::intern("->");
  return arrow;
}

bool is_cut_like(term literal) {
  return prolog::is_atom(literal, prolog::atoms::cut) || prolog::is_atom(literal, commit_atom());
}

std::vector<term> goal_literals(term goal) {
  std::vector<term> literals;
  std::vector<term> pending{goal};
  while (!pending.empty()) {
    term g = pending.back();
    pending.pop_back();
    if (prolog::is_compound(g, prolog::atoms::comma, 2)) {
      pending.push_back(g->arg(1));
      pending.push_back(g->arg(0));
    } else {
      literals.push_back(g);
    }
  }
  return literals;
}

bool holds_transparent_cut(term literal) {
  static const prolog::atom semicolon = prolog::atom::intern(";");
  std::vector<term> pending{literal};
  while (!pending.empty()) {
    term g = pending.back();
    pending.pop_back();
    if (prolog::is_atom(g, prolog::atoms::cut)) return true;
    if (prolog::is_compound(g, prolog::atoms::comma, 2) || prolog::is_compound(g, semicolon, 2) ||
        prolog::is_compound(g, commit_atom(), 2)) {
      pending.push_back(g->arg(0));
      pending.push_back(g->arg(1));
    }
  }
  return false;
}

std::vector<std::uint32_t> cut_positions(std::span<const term> literals) {
  std::vector<std::uint32_t> positions;
  for (std::size_t i = 0; i < literals.size(); ++i)
    if (holds_transparent_cut(literals[i])) positions.push_back(static_cast<std::uint32_t>(i));
  return positions;
}

}  // namespace resolucion
