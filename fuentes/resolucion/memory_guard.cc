#include "resolucion/memory_guard.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "prolog/type_tests.h"
#include "resolucion/text_store.h"

namespace resolucion {

using prolog::term;

namespace {

// Saturating arithmetic, so that a huge budget or size never wraps to a small one.
std::size_t times(std::size_t a, std::size_t b) {
  if (a != 0 && b > std::numeric_limits<std::size_t>::max() / a) return std::numeric_limits<std::size_t>::max();
  return a * b;
}
std::size_t plus(std::size_t a, std::size_t b) {
  return b > std::numeric_limits<std::size_t>::max() - a ? std::numeric_limits<std::size_t>::max() : a + b;
}

std::size_t atomic_text_size(term t) {
  switch (t->kind) {
    case prolog::term_kind::atom: return std::max<std::size_t>(prolog::name_of(t).name().size(), 1);
    case prolog::term_kind::big_integer: return mpz_sizeinbase(t->big->get_mpz_t(), 10);
    case prolog::term_kind::string: return t->text->size() + 2;
    default: return 1;
  }
}

}  // namespace

build_limits limits_of(const build_request& request) {
  if (!request.max_nodes) return {};
  return {*request.max_nodes, times(*request.max_nodes, plus(bytes_per_node, request.kept_after.per_node))};
}

void memory_guard::set_limits(const build_request& request) {
  limits_ = limits_of(request);
  costs_ = request.kept_after;
}

void memory_guard::stop(build_limit limit) {
  if (stopped_) return;
  stopped_ = {limit, limit == build_limit::node_budget ? limits_.max_nodes : limits_.max_bytes};
}

bool memory_guard::admit(std::size_t nodes, std::size_t arena_bytes, std::size_t text_bytes) {
  if (stopped_) return false;
  if (nodes > limits_.max_nodes) {
    stop(build_limit::node_budget);
    return false;
  }
  // A budget of many gigabytes could take the text store to its end: half of it stops the build
  // like the budget, with room to spare for the node being numbered.
  if (std::uint64_t{text_bytes} > text_store::capacity / 2) {
    stop(build_limit::byte_budget);
    return false;
  }
  std::size_t held = plus(arena_bytes, held_outside_);
  held = plus(held, times(nodes, layout_bytes_per_node + costs_.per_node));
  held = plus(held, times(text_bytes, costs_.per_text_byte));
  last_held_ = held;
  if (held <= limits_.max_bytes) return true;
  stop(build_limit::byte_budget);
  return false;
}

bool memory_guard::admit_whole_texts(std::span<const term> terms) {
  if (stopped_) return false;
  const std::size_t left = limits_.max_bytes > last_held_ ? limits_.max_bytes - last_held_ : 0;
  std::size_t total = 0;
  for (term t : terms) total = plus(total, whole_text_size(t, left));
  if (total <= left) return true;
  stop(build_limit::byte_budget);
  return false;
}

std::size_t whole_text_size(term t, std::size_t most) {
  if (!prolog::is_compound(t)) return atomic_text_size(t);
  // Post-order over the distinct compound cells: a term shared 2^k times over is k cells here.
  std::unordered_map<term, std::size_t> sizes;
  auto size_of = [&](term x) { return prolog::is_compound(x) ? sizes.at(x) : atomic_text_size(x); };
  std::vector<std::pair<term, bool>> todo{{t, false}};
  while (!todo.empty()) {
    auto [x, args_done] = todo.back();
    todo.pop_back();
    if (sizes.contains(x)) continue;
    if (!args_done) {
      todo.push_back({x, true});
      for (std::uint32_t k = 0; k < x->arity; ++k)
        if (prolog::is_compound(x->arg(k)) && !sizes.contains(x->arg(k))) todo.push_back({x->arg(k), false});
      continue;
    }
    // The name, the brackets and a separator between arguments.
    std::size_t size = plus(atomic_text_size(x), x->arity + 1);
    for (std::uint32_t k = 0; k < x->arity; ++k) size = plus(size, size_of(x->arg(k)));
    sizes.emplace(x, std::min(size, plus(most, 1)));
  }
  return sizes.at(t);
}

}  // namespace resolucion
