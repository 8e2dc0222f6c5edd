// A number as arithmetic and the standard order see it: a small integer, a big integer or a float,
// read from a term without allocating, and the exact comparison of two numbers (an integer against
// a float by exact value, never by rounding the integer to a float).
#pragma once

#include <compare>
#include <cstdint>

#include <gmpxx.h>

#include "prolog/term.h"

namespace prolog {

struct number_value {
  enum class kind : std::uint8_t { small, big, real };
  kind k = kind::small;
  std::int64_t i = 0;
  double f = 0.0;
  const mpz_class* z = nullptr;  // big only; never a value that fits in 64 bits

  bool is_int() const { return k != kind::real; }
  static number_value small(std::int64_t v) { return {kind::small, v, 0.0, nullptr}; }
  static number_value real(double v) { return {kind::real, 0, v, nullptr}; }
};

// `t` must be a number term.
number_value number_of(term t);

// Unordered only when a NaN takes part.
std::partial_ordering compare_exact(const number_value& a, const number_value& b);

// Sign of a big integer compared with a double (exact), for callers with a raw mpz.
std::partial_ordering compare_exact(const mpz_class& a, double b);

}  // namespace prolog
