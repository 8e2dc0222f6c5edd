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
  union {
    std::int64_t i = 0;
    double f;
    const mpz_class* z;  // never a value that fits in 64 bits
  };

  bool is_int() const { return k != kind::real; }
  static number_value small(std::int64_t v) {
    number_value n;
    n.i = v;
    return n;
  }
  static number_value real(double v) {
    number_value n;
    n.k = kind::real;
    n.f = v;
    return n;
  }
  static number_value big(const mpz_class* v) {
    number_value n;
    n.k = kind::big;
    n.z = v;
    return n;
  }
};
static_assert(sizeof(number_value) == 16);

// `t` must be a number term.
inline number_value number_of(term t) {
  switch (t->kind) {
    case term_kind::integer: return number_value::small(t->small);
    case term_kind::big_integer: return number_value::big(t->big);
    default: return number_value::real(t->real);
  }
}

// Unordered only when a NaN takes part.
std::partial_ordering compare_exact(const number_value& a, const number_value& b);

// Sign of a big integer compared with a double (exact), for callers with a raw mpz.
std::partial_ordering compare_exact(const mpz_class& a, double b);

}  // namespace prolog
