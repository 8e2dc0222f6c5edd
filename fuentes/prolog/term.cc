/*
 * Builds term cells and manages the memory behind them. Atom cells come from one mutex-guarded
 * table; the others come from an arena, which keeps big integers and strings in side deques that
 * cells point into. Compounds derive their ground flag from their arguments, so terms are built
 * from the leaves up.
 */
#include "prolog/term.h"

#include <atomic>
#include <cassert>
#include <mutex>
#include <unordered_map>

namespace prolog {
namespace {

// Relaxed order is enough: the atomic increment alone makes serials differ, and no other data is
// published through it.
std::atomic<std::uint64_t> next_variable_serial{1};

// Atom cells live as long as the process, like the atoms themselves.
struct atom_cells {
  std::mutex lock;
  std::deque<term_cell> cells;  // deque: addresses stay valid
  std::vector<const term_cell*> by_id;
};

}  // namespace

term atom_term(atom a) {
  static atom_cells table;
  std::lock_guard guard(table.lock);
  if (a.id() < table.by_id.size() && table.by_id[a.id()]) return table.by_id[a.id()];
  auto& c = table.cells.emplace_back();
  c.kind = term_kind::atom;
  c.ground = true;
  c.arity = 0;
  c.name = a.id();
  // Ids that have no cell yet stay null: storing id 7 in an empty table grows it to 8 entries, the
  // first seven null.
  if (table.by_id.size() <= a.id()) table.by_id.resize(a.id() + 1, nullptr);
  table.by_id[a.id()] = &c;
  return &c;
}

// Leaves the union unset; the caller must store the member that matches `kind`.
term_cell* term_arena::cell(term_kind kind) {
  auto* c = static_cast<term_cell*>(allocate(sizeof(term_cell)));
  c->kind = kind;
  c->ground = kind != term_kind::variable;
  c->arity = 0;
  return c;
}

term term_arena::integer(std::int64_t value) {
  auto* c = cell(term_kind::integer);
  c->small = value;
  return c;
}

term term_arena::integer(const mpz_class& value) {
  if (mpz_fits_slong_p(value.get_mpz_t())) return integer(std::int64_t{value.get_si()});
  auto* c = cell(term_kind::big_integer);
  c->big = &bigs_.emplace_back(value);
  values_bytes_ += mpz_size(value.get_mpz_t()) * sizeof(mp_limb_t);
  return c;
}

term term_arena::floating(double value) {
  auto* c = cell(term_kind::floating);
  c->real = value;
  return c;
}

term term_arena::string(std::string_view utf8) {
  auto* c = cell(term_kind::string);
  c->text = &strings_.emplace_back(utf8);
  values_bytes_ += utf8.size();
  return c;
}

void term_arena::release(const mark& m) {
  cells_.release(m.cells);
  // Shrinking a deque from the back leaves the remaining elements in place, so the pointers held
  // by older cells stay valid.
  bigs_.resize(m.bigs);
  strings_.resize(m.strings);
  values_bytes_ = m.values_bytes;
}

term term_arena::variable() {
  auto* c = cell(term_kind::variable);
  c->serial = next_variable_serial.fetch_add(1, std::memory_order_relaxed);
  return c;
}

term term_arena::compound(atom name, std::span<const term> args) {
  assert(!args.empty() && "a compound has at least one argument");
  void* p = allocate(sizeof(term_cell) + args.size() * sizeof(term));
  auto* c = static_cast<term_cell*>(p);
  c->kind = term_kind::compound;
  c->arity = static_cast<std::uint32_t>(args.size());
  c->name = name.id();
  auto* out = reinterpret_cast<term*>(c + 1);
  bool ground = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    out[i] = args[i];
    // Reads one flag per argument, never the whole subtree, so the cost depends on the arity and
    // not on the depth.
    ground = ground && is_ground(args[i]);
  }
  c->ground = ground;
  return c;
}

term term_arena::list(std::span<const term> elements, term tail) {
  // Works from the last element, since a cell needs its tail first: [1,2] makes '.'(2,[]) and then
  // '.'(1,'.'(2,[])). With no elements, `tail` itself is returned.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) tail = compound(atoms::dot, {*it, tail});
  return tail;
}

const std::string* find_name(const variable_names& names, term var) {
  for (const auto& n : names)
    if (n.var == var) return &n.name;
  return nullptr;
}

// `t` must be an integer term: any kind but big_integer is read through `small`.
mpz_class integer_value(term t) {
  if (t->kind == term_kind::big_integer) return *t->big;
  return mpz_class(static_cast<long>(t->small));
}

}  // namespace prolog
