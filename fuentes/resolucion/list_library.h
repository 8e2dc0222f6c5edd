// The list library: Prolog text shipped with the program (biblioteca/listas.pl), read by the program
// reader, whose predicates a program may call without defining them. It knows which predicates call
// goals given to them (those are always resolved with their clauses, so that the goals show) and
// which ones it answers in one step.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "prolog/term.h"
#include "resolucion/failure.h"
#include "resolucion/hbvs.h"
#include "resolucion/reglas.h"

namespace resolucion {

// The name and arity of a callable term, as one key; non_callable_key for anything else.
inline constexpr std::uint64_t non_callable_key = ~std::uint64_t{0};
std::uint64_t functor_key(prolog::term t);

class list_library {
 public:
  list_library() = default;  // the empty library
  // Reads the library file; its failures are those of leer_fuente and leer_programa.
  static or_failure<list_library> read(std::string_view file, prolog::term_arena& arena);

  // Its clauses in file order, numbered from 1 apart from the program's (directives left out).
  const programa& clauses() const { return clauses_; }
  // The clauses of the predicate of `key`, in order, as indices into clauses(); empty when none.
  std::span<const int> clauses_of(std::uint64_t key) const;

  // True when the library defines the predicate of `literal` (by clauses or as a primitive of its
  // own resolution, such as must_be/2: library_primitives.h). The one question the builder and its
  // built-ins ask.
  bool defines(prolog::term literal) const { return defines_key(functor_key(literal)); }
  bool defines_key(std::uint64_t key) const;
  // True when the predicate calls goals given to it: its clauses are always steps of the tree.
  bool calls_goals(std::uint64_t key) const { return calls_goals_.contains(key); }

 private:
  programa clauses_;
  std::unordered_map<std::uint64_t, std::vector<int>> by_functor_;
  std::unordered_set<std::uint64_t> calls_goals_;
};

}  // namespace resolucion
