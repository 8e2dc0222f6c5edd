// What a call of a built-in predicate gives back: its solutions in Prolog's order, each as the values of
// the call's arguments (the step unifies them with the call), or the formal error it raised. Also the
// helpers the predicates share to read their arguments and to name their errors.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "prolog/error.h"
#include "prolog/term.h"

namespace prolog {

// An enumeration stops after this many solutions and says that there were more: between(1, inf, X)
// or length(L, N) never end, and a tree cannot show millions of siblings anyway.
inline constexpr std::size_t most_solutions = 1000;

struct answers {
  std::vector<std::vector<term>> rows;  // one per solution: a value for every argument
  bool more = false;                    // solutions past the last row were left out

  // A solution: the call's arguments with the ones given replaced. False once the cap is reached.
  bool add(std::span<const term> args, std::initializer_list<std::pair<std::size_t, term>> outputs = {});
};

using predicate_result = result<answers>;
using predicate_fn = predicate_result (*)(std::span<const term> args, term_arena& arena);

// No solution, and the one solution that binds nothing.
inline answers no_solution() { return {}; }
answers one_solution(std::span<const term> args, std::initializer_list<std::pair<std::size_t, term>> outputs = {});

prolog_error instantiation_error();
prolog_error type_error(std::string_view type, term culprit);
prolog_error domain_error(std::string_view domain, term culprit);
prolog_error representation_error(std::string_view what);
prolog_error existence_error(std::string_view what, term culprit);
prolog_error memory_error();  // a term too big to be made

// The elements of a proper list; nullopt otherwise. `partial` tells a list whose tail is a variable.
std::optional<std::vector<term>> list_items(term list, bool* partial = nullptr);

// The small integer value of an integer term that fits in 64 bits.
std::optional<std::int64_t> small_value(term t);

}  // namespace prolog
