// The term model: immutable terms (atoms, integers, floats, strings, compounds, variables) allocated in
// an arena and shared freely. Variables are identities, never assigned; a list cell is '.'(Head, Tail).
//
// A `term` is a pointer to a cell. Compound arguments follow their cell in memory. Integers that fit in
// 64 bits are always small; the big form is used only beyond that, so each value has one representation.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gmpxx.h>

#include "prolog/atom.h"
#include "prolog/block_arena.h"

namespace prolog {

enum class term_kind : std::uint8_t { variable, atom, integer, big_integer, floating, string, compound };

struct term_cell;
using term = const term_cell*;

struct term_cell {
  term_kind kind;
  // Compound only: no variable inside. Walks that look for variables (renaming, applying bindings,
  // the occurs check, collecting names) step over such a part whole.
  bool ground;
  std::uint32_t arity;  // compound only
  union {
    std::uint32_t name;       // atom and compound: atom id
    std::int64_t small;       // integer
    double real;              // floating
    const mpz_class* big;     // big_integer
    const std::string* text;  // string (UTF-8 bytes)
    std::uint64_t serial;     // variable: creation order, unique in the process
  };

  atom functor() const { return predefined_atoms::at(name); }
  std::span<const term> args() const { return {reinterpret_cast<const term*>(this + 1), arity}; }
  term arg(std::size_t i) const { return args()[i]; }
};
static_assert(sizeof(term_cell) % alignof(term) == 0);

// Kind tests. `[]` is an atom.
inline bool is_var(term t) { return t->kind == term_kind::variable; }
inline bool is_atom(term t) { return t->kind == term_kind::atom; }
inline bool is_compound(term t) { return t->kind == term_kind::compound; }
inline bool is_integer(term t) { return t->kind == term_kind::integer || t->kind == term_kind::big_integer; }
inline bool is_float(term t) { return t->kind == term_kind::floating; }
inline bool is_number(term t) { return is_integer(t) || is_float(t); }
inline bool is_string(term t) { return t->kind == term_kind::string; }
inline bool is_atomic(term t) { return !is_var(t) && !is_compound(t); }
inline bool is_callable(term t) { return is_atom(t) || is_compound(t); }
// No variable in `t`, known from its cell alone.
inline bool is_ground(term t) {
  return t->kind == term_kind::compound ? t->ground : t->kind != term_kind::variable;
}

inline bool is_atom(term t, atom a) { return is_atom(t) && t->name == a.id(); }
inline bool is_compound(term t, atom name, std::uint32_t arity) {
  return is_compound(t) && t->name == name.id() && t->arity == arity;
}
inline bool is_list_cell(term t) { return is_compound(t, atoms::dot, 2); }
inline bool is_nil(term t) { return is_atom(t, atoms::nil); }

// The atom of an atom term, or the name of a compound.
inline atom name_of(term t) { return predefined_atoms::at(t->name); }

// The canonical cell of an atom; atom cells are shared by the whole process.
term atom_term(atom a);

// Owns every term made while reading and building one tree; all are freed together.
class term_arena {
 public:
  term_arena() = default;
  term_arena(const term_arena&) = delete;
  term_arena& operator=(const term_arena&) = delete;

  term integer(std::int64_t value);
  term integer(const mpz_class& value);  // small when it fits in 64 bits
  term floating(double value);
  term string(std::string_view utf8);
  term variable();
  term compound(atom name, std::span<const term> args);
  term compound(atom name, std::initializer_list<term> args) {
    return compound(name, std::span<const term>(args.begin(), args.size()));
  }
  // [e1, ..., en | tail]
  term list(std::span<const term> elements, term tail = atom_term(atoms::nil));

  // Bytes handed out so far, for the memory guard.
  std::size_t bytes_used() const { return cells_.bytes_used() + values_bytes_; }

  // Every term made after the mark is dropped by `release` (marks are released last first); the
  // terms made before it stay as they are.
  struct mark {
    block_arena::mark cells;
    std::size_t bigs = 0;
    std::size_t strings = 0;
    std::size_t values_bytes = 0;
  };
  mark here() const { return {cells_.here(), bigs_.size(), strings_.size(), values_bytes_}; }
  void release(const mark& m);

 private:
  void* allocate(std::size_t bytes) { return cells_.allocate(bytes, alignof(term_cell)); }
  term_cell* cell(term_kind kind);

  block_arena cells_;
  std::size_t values_bytes_ = 0;  // of the big integers and strings
  std::deque<mpz_class> bigs_;
  std::deque<std::string> strings_;
};

// A variable-name list: pairs Name = Var, looked up by variable identity, first pair wins.
struct variable_name {
  std::string name;
  term var;
};
using variable_names = std::vector<variable_name>;

// The name of `var` in `names`, or nullptr.
const std::string* find_name(const variable_names& names, term var);

// The big integer value of an integer term, whichever its representation.
mpz_class integer_value(term t);

}  // namespace prolog
