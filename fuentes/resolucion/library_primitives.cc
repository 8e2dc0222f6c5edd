/*
 * Answers in one step the calls to must_be/2 and $bagof_goal/4. A caller checks the call's key
 * with is_library_primitive before handing the literal to run_library_primitive, which takes
 * whatever is not must_be/2 for $bagof_goal/4. Arguments are read as they stand, with no store of
 * bindings consulted, so a solver that keeps one must write the literal out in full first.
 */
#include "resolucion/library_primitives.h"

#include <algorithm>
#include <vector>

#include "prolog/writer.h"
#include "resolucion/list_library.h"
#include "resolucion/umg.h"

namespace resolucion {

using prolog::term;

namespace {

std::uint64_t key_of(const char* name, std::uint32_t arity) {
  return (std::uint64_t{prolog::atom::intern(name).id()} << 32) | arity;
}

const std::uint64_t must_be_key = key_of("must_be", 2);
const std::uint64_t bagof_goal_key = key_of("$bagof_goal", 4);

prolog::result<std::optional<substitution>> must_be(term literal) {
  static const prolog::atom integer = prolog::atom::intern("integer");
  term type = literal->arg(0);
  term value = literal->arg(1);
  // The type is checked before the value, so an unknown type raises the domain error even when the
  // value is still unbound.
  if (!prolog::is_atom(type, integer))
    return prolog::prolog_error{prolog::error_kind::domain, "type", prolog::write_term(type)};
  if (prolog::is_var(value)) return prolog::prolog_error{prolog::error_kind::instantiation, {}, {}};
  if (!prolog::is_integer(value))
    return prolog::prolog_error{prolog::error_kind::type, "integer", prolog::write_term(value)};
  return std::optional<substitution>(substitution{});
}

prolog::result<std::optional<substitution>> bagof_goal(term literal, prolog::term_arena& arena) {
  static const prolog::atom caret = prolog::atom::intern("^");
  std::vector<term> bound;  // the template's variables and the existential ones
  for_each_var(literal->arg(0), [&bound](term v) { bound.push_back(v); });
  term goal = literal->arg(1);
  // With template X and goal Y^p(X, Y, Z), bound becomes X, Y and goal p(X, Y, Z), which leaves Z
  // as the only free variable.
  while (prolog::is_compound(goal, caret, 2)) {
    for_each_var(goal->arg(0), [&bound](term v) { bound.push_back(v); });
    goal = goal->arg(1);
  }
  // Tested after the prefixes are gone, so that Y^G with G unbound is an instantiation error too.
  if (prolog::is_var(goal)) return prolog::prolog_error{prolog::error_kind::instantiation, {}, {}};
  if (!prolog::is_callable(goal))
    return prolog::prolog_error{prolog::error_kind::type, "callable", prolog::write_term(goal)};
  std::vector<term> free;
  for_each_var(goal, [&](term v) {
    if (std::find(bound.begin(), bound.end(), v) == bound.end() &&
        std::find(free.begin(), free.end(), v) == free.end())
      free.push_back(v);
  });
  // Pairing both results under one functor lets a single unification bind Witness and Inner
  // consistently, or fail as a whole.
  term pair = arena.compound(prolog::atoms::minus, {arena.list(free), goal});
  term wanted = arena.compound(prolog::atoms::minus, {literal->arg(2), literal->arg(3)});
  return umg(wanted, pair, arena);
}

}  // namespace

bool is_library_primitive(std::uint64_t key) { return key == must_be_key || key == bagof_goal_key; }

prolog::result<std::optional<substitution>> run_library_primitive(term literal, prolog::term_arena& arena) {
  if (functor_key(literal) == must_be_key) return must_be(literal);
  return bagof_goal(literal, arena);
}

}  // namespace resolucion
