#include "prolog/variant.h"

#include "prolog/order.h"
#include "prolog/scratch_vector.h"

#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace prolog {
namespace {

// Numbers variables in order of first meeting: the renaming-free name of a variable. Open addressing
// keyed by creation serial; only the slots used are cleared, so reuse costs what the last term cost.
class variable_numbering {
 public:
  variable_numbering() : keys_(64, 0), values_(64, 0) {}

  void reset() {
    for (std::size_t slot : used_) keys_[slot] = 0;
    used_.clear();
    first_count_ = 0;
  }

  // The number of `v`, given the next free number when `v` is new. Most terms hold a few variables:
  // the first ones are looked up in a short array, the others by hashing.
  std::uint32_t number(term v) {
    for (std::uint32_t i = 0; i < first_count_; ++i)
      if (first_[i] == v->serial) return i;
    if (first_count_ < first_.size() && used_.empty()) {
      first_[first_count_] = v->serial;
      return first_count_++;
    }
    if (2 * (used_.size() + 1) > keys_.size()) grow();
    std::size_t slot = find(v->serial);
    if (keys_[slot] == 0) {
      keys_[slot] = v->serial;
      values_[slot] = static_cast<std::uint32_t>(first_count_ + used_.size());
      used_.push_back(slot);
    }
    return values_[slot];
  }

 private:
  std::size_t find(std::uint64_t serial) const {
    std::size_t mask = keys_.size() - 1;
    std::size_t slot = (serial * 0x9e3779b97f4a7c15ULL) >> 7 & mask;
    while (keys_[slot] != 0 && keys_[slot] != serial) slot = (slot + 1) & mask;
    return slot;
  }

  void grow() {
    std::vector<std::uint64_t> old_keys(keys_.size() * 2, 0);
    std::vector<std::uint32_t> old_values(values_.size() * 2, 0);
    old_keys.swap(keys_);
    old_values.swap(values_);
    std::vector<std::size_t> old_used;
    old_used.swap(used_);
    used_.resize(old_used.size());
    for (std::size_t slot : old_used) {
      std::size_t to = find(old_keys[slot]);
      keys_[to] = old_keys[slot];
      values_[to] = old_values[slot];
      used_[old_values[slot] - first_count_] = to;
    }
  }

  std::array<std::uint64_t, 8> first_{};  // the serials of the first numbers
  std::uint32_t first_count_ = 0;
  std::vector<std::uint64_t> keys_;  // serial 0 is never given out: it marks a free slot
  std::vector<std::uint32_t> values_;
  std::vector<std::size_t> used_;  // slot of each number past the first ones, in order
};

// The numberings of one comparison or hash, kept by the thread so that they are not made anew each time.
struct numberings {
  variable_numbering left, right;
};

numberings& fresh_numberings() {
  thread_local numberings n;
  n.left.reset();
  n.right.reset();
  return n;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdULL;
}

std::uint64_t finish(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  return h ^ (h >> 33);
}

}  // namespace

bool is_variant(term a, term b) {
  if (a == b) return true;
  auto& n = fresh_numberings();
  scratch_vector<std::pair<term, term>> work;
  auto& pairs = *work;
  pairs.emplace_back(a, b);
  while (!pairs.empty()) {
    auto [x, y] = pairs.back();
    pairs.pop_back();
    if (is_var(x) || is_var(y)) {
      if (!is_var(x) || !is_var(y) || n.left.number(x) != n.right.number(y)) return false;
      continue;
    }
    if (!same_top(x, y)) return false;
    if (is_compound(x)) {
      for (std::size_t k = x->arity; k-- > 0;) pairs.emplace_back(x->arg(k), y->arg(k));
    }
  }
  return true;
}

std::uint64_t variant_hash(term t) {
  auto& n = fresh_numberings();
  std::uint64_t h = 0x243f6a8885a308d3ULL;
  // The loop test hashes every node's goals: one mix per cell, its kind folded into its value, and a
  // compound's arguments that are not compound taken at once instead of through the stack.
  const auto cell = [&h, &n](term x) {
    const std::uint64_t kind = std::uint64_t{static_cast<std::uint8_t>(x->kind)} << 56;
    switch (x->kind) {
      case term_kind::variable: h = mix(h, kind ^ n.left.number(x)); return;
      case term_kind::atom: h = mix(h, kind ^ x->name); return;
      case term_kind::compound: h = mix(h, kind ^ (std::uint64_t{x->name} << 24) ^ x->arity); return;
      case term_kind::integer: h = mix(mix(h, kind), static_cast<std::uint64_t>(x->small)); return;
      case term_kind::big_integer:
        h = mix(h, kind);
        for (std::size_t k = 0; k < mpz_size(x->big->get_mpz_t()); ++k)
          h = mix(h, mpz_getlimbn(x->big->get_mpz_t(), k));
        h = mix(h, mpz_sgn(x->big->get_mpz_t()) < 0);
        return;
      case term_kind::floating:
        h = mix(mix(h, kind), std::isnan(x->real) ? 0x7ff8000000000000ULL : std::bit_cast<std::uint64_t>(x->real));
        return;
      case term_kind::string: h = mix(mix(h, kind), std::hash<std::string>{}(*x->text)); return;
    }
  };
  cell(t);
  if (!is_compound(t)) return finish(h);
  scratch_vector<term> work;
  auto& compounds = *work;
  compounds.push_back(t);
  // The first cells decide: variants agree there as much as anywhere, and a term shared many times
  // over is not walked as the huge tree it stands for (a list of millions is still hashed whole).
  // The order of the cells is the same for variants, which is all the numbering of variables needs.
  constexpr std::size_t cells_hashed = std::size_t{1} << 24;
  for (std::size_t cells = 1; !compounds.empty() && cells < cells_hashed;) {
    term x = compounds.back();
    compounds.pop_back();
    cells += x->arity;
    for (term a : x->args()) {
      cell(a);
      if (is_compound(a)) compounds.push_back(a);
    }
  }
  return finish(h);
}

}  // namespace prolog
