/*
 * Finds which predicates a program can call and reports the calls in its clause bodies that
 * nothing defines. The constructor gathers clause heads and declared indicators once, as keys that
 * join name and arity; later queries read that collection and also ask the built-ins and the
 * optional list library. The search for undefined calls looks inside control constructs and
 * built-ins that run their arguments as goals. For an unknown name, the closest of the program's
 * own predicates can be suggested. The library is kept as a pointer, which may be null and
 * otherwise must stay valid as long as this object.
 */
#include "resolucion/known_procedures.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "prolog/writer.h"
#include "resolucion/builtins.h"

namespace resolucion {

using prolog::term;

namespace {

// The name fills the upper 32 bits and the arity the lower: name 5 with arity 2 gives 5 * 2^32 + 2
// = 21474836482. The name is widened before the shift, since shifting a 32-bit value by 32 is
// undefined.
std::uint64_t key(std::uint32_t name, std::uint32_t arity) { return (std::uint64_t{name} << 32) | arity; }

std::uint32_t arity_of(term t) { return prolog::is_compound(t) ? t->arity : 0; }

// The predicate indicators of a dynamic or discontiguous declaration: p/1, (p/1, q/2) or [p/1, q/2].
template <class Visit>
void for_each_indicator(term declared, Visit&& visit) {
  // A comma term and a list cell both hold their parts in arguments 0 and 1, so one recursion
  // serves both. The [] that ends a list matches neither branch and is passed over.
  if (prolog::is_compound(declared, prolog::atoms::comma, 2) || prolog::is_list_cell(declared)) {
    for_each_indicator(declared->arg(0), visit);
    for_each_indicator(declared->arg(1), visit);
  } else if (prolog::is_compound(declared, prolog::atoms::slash, 2) && prolog::is_atom(declared->arg(0)) &&
             prolog::is_integer(declared->arg(1))) {
    const mpz_class arity = prolog::integer_value(declared->arg(1));
    // Prolog integers have no size limit, so a negative arity or one too large is dropped before
    // the conversion could cut it short.
    if (arity >= 0 && arity.fits_uint_p())
      visit(declared->arg(0)->name, static_cast<std::uint32_t>(arity.get_ui()));
  }
}

// The goal arguments that a control construct or built-in calls: `visit` gets each of them.
template <class Visit>
void for_each_called(term literal, Visit&& visit) {
  if (!prolog::is_compound(literal)) return;
  const std::string_view name = prolog::name_of(literal).name();
  const std::uint32_t arity = literal->arity;
  auto strip_carets = [](term goal) {
    static const prolog::atom caret = prolog::atom::intern("^");
    while (prolog::is_compound(goal, caret, 2)) goal = goal->arg(1);
    return goal;
  };
  if (arity == 2 && (name == "," || name == ";" || name == "->" || name == "*->" || name == "forall")) {
    visit(literal->arg(0));
    visit(literal->arg(1));
  } else if (arity == 1 &&
             (name == "\\+" || name == "call" || name == "once" || name == "ignore" || name == "not")) {
    // call with more than one argument is not followed: its goal receives the extra arguments, so
    // the arity written is not the one called.
    visit(literal->arg(0));
  } else if ((arity == 3 || arity == 4) && name == "findall") {
    // Only the goal is visited; the template and the result are data, and taking them for calls
    // would report false unknowns.
    visit(literal->arg(1));
  } else if (arity == 3 && (name == "bagof" || name == "setof")) {
    // The goal of X^Y^p(X, Y) is p(X, Y): each caret only marks a variable, so it is peeled off
    // first.
    visit(strip_carets(literal->arg(1)));
  } else if (arity == 3 && name == "catch") {
    visit(literal->arg(0));
    visit(literal->arg(2));
  }
}

// Edits between two names, counting a swap of neighbours as one (optimal string alignment).
std::size_t edit_distance(std::string_view a, std::string_view b) {
  // d[i][j] is the cost of turning the first i characters of a into the first j of b; row and
  // column 0 are plain deletions and insertions.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // Lets pdare reach padre with one edit, where two replacements would cost 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

std::string indicator(std::uint32_t name, std::uint32_t arity) {
  return prolog::quoted_atom(prolog::predefined_atoms::at(name).name()) + '/' + std::to_string(arity);
}

}  // namespace

bool modifies_program(term literal) {
  if (!prolog::is_compound(literal) || literal->arity != 1) return false;
  static const std::array<prolog::atom, 5> names = {
      prolog::atom::intern("assert"), prolog::atom::intern("asserta"), prolog::atom::intern("assertz"),
      prolog::atom::intern("retract"), prolog::atom::intern("retractall")};
  return std::ranges::any_of(names, [literal](prolog::atom a) { return literal->name == a.id(); });
}

std::string indicator_of(term literal) { return indicator(literal->name, arity_of(literal)); }

known_procedures::known_procedures(const programa& program, const list_library* library) : library_(library) {
  auto add = [this](std::uint32_t name, std::uint32_t arity) {
    // The set rejects duplicates, while in_order_ keeps the order of the program, by which
    // suggestion settles ties.
    if (program_.insert(key(name, arity)).second) in_order_.push_back(key(name, arity));
  };
  static const prolog::atom dynamic = prolog::atom::intern("dynamic");
  static const prolog::atom discontiguous = prolog::atom::intern("discontiguous");
  for (const hbv& clause : program) {
    term head = clause.cabeza;
    if (prolog::is_var(head)) {
      // A clause whose head is a variable could match whatever is called, so from here on
      // `defined` answers true for every predicate.
      any_head_ = true;
    } else if (prolog::is_compound(head, prolog::atoms::neck, 1)) {
      term directive = head->arg(0);
      // A declared predicate counts as defined even when the program has no clause for it.
      if (prolog::is_compound(directive, dynamic, 1) || prolog::is_compound(directive, discontiguous, 1))
        for_each_indicator(directive->arg(0), add);
    } else if (prolog::is_callable(head)) {
      add(head->name, arity_of(head));
    }
  }
}

bool known_procedures::defined(std::uint32_t name, std::uint32_t arity) const {
  return any_head_ || program_.contains(key(name, arity)) || is_builtin(name, arity) ||
         (library_ && library_->defines_key(key(name, arity)));
}

bool known_procedures::defined(term literal) const { return defined(literal->name, arity_of(literal)); }

std::string known_procedures::suggestion(term literal) const {
  const std::string_view wanted = prolog::name_of(literal).name();
  const std::uint32_t arity = arity_of(literal);
  // Short names are close to too many others: one edit only.
  const std::size_t most = wanted.size() < 4 ? 1 : 2;
  std::uint64_t best = 0;
  // The highest cost that can be accepted is most + 1, so this start value means nothing found.
  // For pdare/2, most is 2 and the start 4; padre/2 costs 1 and padre/3 costs 2.
  std::size_t best_cost = most + 2;  // cost 0: same name, another arity; else edits, plus one for another arity
  for (std::uint64_t k : in_order_) {
    const auto name = static_cast<std::uint32_t>(k >> 32);
    const auto other_arity = static_cast<std::uint32_t>(k & 0xffffffffU);
    const std::size_t edits =
        name == literal->name ? 0 : edit_distance(wanted, prolog::predefined_atoms::at(name).name());
    if (edits > most) continue;
    const std::size_t cost = edits == 0 ? 0 : edits + (other_arity == arity ? 0 : 1);
    // The strict comparison leaves a tie with the predicate that comes first in the program.
    if (cost < best_cost) {
      best_cost = cost;
      best = k;
    }
  }
  if (best_cost > most + 1) return {};
  return indicator(static_cast<std::uint32_t>(best >> 32), static_cast<std::uint32_t>(best & 0xffffffffU));
}

std::vector<undefined_call> known_procedures::undefined_calls(const programa& program) const {
  std::vector<undefined_call> found;
  std::vector<std::string> in_clause;
  std::vector<term> pending;
  for (const hbv& clause : program) {
    in_clause.clear();
    // The stack is filled from the back, so the first literal is popped first and calls are
    // reported in reading order.
    pending.assign(clause.cuerpo.rbegin(), clause.cuerpo.rend());
    while (!pending.empty()) {
      term goal = pending.back();
      pending.pop_back();
      // A variable as goal has no name to look up before the program runs.
      if (!prolog::is_callable(goal)) continue;
      std::size_t before = pending.size();
      for_each_called(goal, [&pending](term called) { pending.push_back(called); });
      // For (a, b) the visitor pushes a, then b; reversing just these new entries makes a come out
      // first, still ahead of the literals that follow.
      std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(before), pending.end());
      if (defined(goal) || modifies_program(goal)) continue;
      std::string text = indicator_of(goal);
      // A predicate is reported once per clause, however often that body calls it; another clause
      // calling it gets its own entry.
      if (std::ranges::find(in_clause, text) != in_clause.end()) continue;
      in_clause.push_back(text);
      found.push_back({clause.numero, clause.linea, std::move(text)});
    }
  }
  return found;
}

}  // namespace resolucion
