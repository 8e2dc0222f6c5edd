/*
 * Orders two numbers by the pair of their kinds; the integer-against-float helpers take the
 * integer first, so float-first pairs swap the operands and reverse the answer.
 */
#include "prolog/number_value.h"

#include <cmath>

namespace prolog {
namespace {

std::partial_ordering from_int(int c) {
  return c < 0   ? std::partial_ordering::less
         : c > 0 ? std::partial_ordering::greater
                 : std::partial_ordering::equivalent;
}

std::partial_ordering compare_small_real(std::int64_t i, double d) {
  if (std::isnan(d)) return std::partial_ordering::unordered;
  // Every double at or beyond +-2^63 lies outside the int64 range.
  if (d >= 0x1.0p63) return std::partial_ordering::less;
  if (d < -0x1.0p63) return std::partial_ordering::greater;
  // The checks above leave d in [-2^63, 2^63), so casting its whole part is defined. When the
  // whole parts tie, the fraction decides: 2 against 2.5 ends in 0.0 <=> 0.5, less; -2 against
  // -2.5 ends in 0.0 <=> -0.5, greater.
  double whole = std::trunc(d);
  auto w = static_cast<std::int64_t>(whole);
  if (i != w) return i <=> w;
  return 0.0 <=> (d - whole);
}

}  // namespace

std::partial_ordering compare_exact(const mpz_class& a, double b) {
  // GMP leaves mpz_cmp_d undefined for a NaN, so it must be caught first.
  if (std::isnan(b)) return std::partial_ordering::unordered;
  return from_int(mpz_cmp_d(a.get_mpz_t(), b));  // exact, infinities included
}

std::partial_ordering compare_exact(const number_value& a, const number_value& b) {
  using k = number_value::kind;
  switch (a.k) {
    case k::small:
      switch (b.k) {
        case k::small: return a.i <=> b.i;
        case k::big: return from_int(-mpz_sgn(b.z->get_mpz_t()));  // a big is beyond int64
        case k::real: return compare_small_real(a.i, b.f);
      }
      break;
    case k::big:
      switch (b.k) {
        case k::small: return from_int(mpz_sgn(a.z->get_mpz_t()));
        case k::big: return from_int(mpz_cmp(a.z->get_mpz_t(), b.z->get_mpz_t()));
        case k::real: return compare_exact(*a.z, b.f);
      }
      break;
    case k::real:
      switch (b.k) {
        // Comparing 0 with an ordering reverses it and leaves unordered as it is.
        case k::small: return 0 <=> compare_small_real(b.i, a.f);
        case k::big: return 0 <=> compare_exact(*b.z, a.f);
        case k::real: return a.f <=> b.f;
      }
      break;
  }
  return std::partial_ordering::unordered;
}

}  // namespace prolog
