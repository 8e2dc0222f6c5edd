/*
 * Loads the library's source into a clause list and an index from functor key to positions in that
 * list. Reading stops at the first failure to load or parse the text and returns its message.
 * Directives never become clauses; those declaring meta-predicates only add keys to calls_goals_.
 * Lookups then go through the index, which keeps clauses in source order, the order in which
 * resolution tries them.
 */
#include "resolucion/list_library.h"

#include "prolog/atom.h"
#include "resolucion/control.h"
#include "resolucion/library_primitives.h"
#include "resolucion/source_file.h"

namespace resolucion {

using prolog::term;

// The name's id fills the high 32 bits and the arity the low ones, so foo/1 and foo/2 differ; an
// atom counts as arity 0.
std::uint64_t functor_key(term t) {
  if (!prolog::is_callable(t)) return non_callable_key;
  std::uint32_t arity = prolog::is_compound(t) ? t->arity : 0;
  return (std::uint64_t{t->name} << 32) | arity;
}

namespace {

std::uint64_t key_of(prolog::atom name, std::uint32_t arity) { return (std::uint64_t{name.id()} << 32) | arity; }

// The keys of a list of Name/Arity terms.
std::vector<std::uint64_t> indicators(term list) {
  std::vector<std::uint64_t> keys;
  for (; prolog::is_list_cell(list); list = list->arg(1)) {
    // Elements not of the form Name/Arity are skipped without an error.
    term pi = list->arg(0);
    if (prolog::is_compound(pi, prolog::atoms::slash, 2) && prolog::is_atom(pi->arg(0)) &&
        prolog::is_integer(pi->arg(1)))
      keys.push_back(key_of(prolog::name_of(pi->arg(0)), static_cast<std::uint32_t>(pi->arg(1)->small)));
  }
  return keys;
}

}  // namespace

or_failure<list_library> list_library::read(std::string_view file, prolog::term_arena& arena) {
  auto text = leer_fuente(file);
  if (auto* failure = std::get_if<failure_message>(&text)) return *failure;
  auto read = leer_programa(file, std::get<std::string>(text), arena);
  if (auto* failure = std::get_if<failure_message>(&read)) return *failure;
  static const prolog::atom meta_predicate = prolog::atom::intern("meta_predicate");
  list_library library;
  for (hbv& clause : std::get<programa>(read)) {
    term head = clause.cabeza;
    if (prolog::is_compound(head, prolog::atoms::neck, 1)) {
      term directive = head->arg(0);
      if (prolog::is_compound(directive, meta_predicate, 1))
        for (std::uint64_t key : indicators(directive->arg(0))) library.calls_goals_.insert(key);
      continue;
    }
    // Both numbers come from the size before the clause is appended: the first clause gets numero
    // 1 but index 0.
    clause.numero = static_cast<int>(library.clauses_.size()) + 1;
    library.by_functor_[functor_key(head)].push_back(static_cast<int>(library.clauses_.size()));
    library.clauses_.push_back(std::move(clause));
  }
  return library;
}

// The span views the index's own storage, so it must not outlive the library; an unknown key gives
// an empty one.
std::span<const int> list_library::clauses_of(std::uint64_t key) const {
  auto it = by_functor_.find(key);
  if (it == by_functor_.end()) return {};
  return it->second;
}

// Primitives count as defined only once clauses are loaded, so an empty library defines nothing.
bool list_library::defines_key(std::uint64_t key) const {
  return by_functor_.contains(key) || (!clauses_.empty() && is_library_primitive(key));
}

}  // namespace resolucion
