// The functions of one argument: sign and magnitude, bits, the float functions and the roundings.
#include <cmath>
#include <limits>

#include "prolog/arith_machine.h"

namespace prolog::arithmetic {

bool evaluator::unary(op code, const num& a) {
  switch (code) {
    case op::neg:
      if (a.k == nk::real) {
        values_.push_back(num::real(std::isnan(a.f) ? a.f : -a.f));  // NaN keeps its sign
      } else if (a.k == nk::small && a.i != std::numeric_limits<std::int64_t>::min()) {
        values_.push_back(num::small(-a.i));
      } else {
        // Reached by big integers and by the smallest int64, whose negation 9223372036854775808
        // does not fit in 64 bits. z stays valid while big_of takes another pool slot, because the
        // pool is a deque. push_big makes the result small again when it fits, as when
        // 9223372036854775808 is negated.
        mpz_class& z = fresh();
        z = -big_of(a);
        return push_big(z);
      }
      return true;
    case op::plus1: values_.push_back(a); return true;
    case op::abs:
      if (a.k == nk::real) {
        values_.push_back(num::real(std::fabs(a.f)));
      } else if (a.k == nk::small && a.i != std::numeric_limits<std::int64_t>::min()) {
        values_.push_back(num::small(a.i < 0 ? -a.i : a.i));
      } else {
        // The smallest int64 comes here too, since its magnitude is one more than the largest
        // int64.
        mpz_class& z = fresh();
        z = ::abs(big_of(a));
        return push_big(z);
      }
      return true;
    case op::sign:
      if (a.k == nk::real) {
        // NaN fails both comparisons, so without the first test it would give 0.0. Both 0.0 and
        // -0.0 give 0.0.
        double s = std::isnan(a.f) ? a.f : a.f > 0 ? 1.0 : a.f < 0 ? -1.0 : 0.0;
        values_.push_back(num::real(s));
      } else if (a.k == nk::small) {
        values_.push_back(num::small((a.i > 0) - (a.i < 0)));
      } else {
        values_.push_back(num::small(mpz_sgn(a.z->get_mpz_t())));
      }
      return true;
    case op::msb: {
      if (!need_int(a)) return false;
      // The sign must be settled before bits are counted: __builtin_clzll is undefined for 0, and
      // mpz_sizeinbase ignores the sign.
      bool positive = a.k == nk::small ? a.i > 0 : mpz_sgn(a.z->get_mpz_t()) > 0;
      if (!positive) return fail(prolog_error{error_kind::domain, "not_less_than_one", text_of(a)});
      // Position of the highest set bit, counted from 0: 8 has 60 leading zeros, so 63 - 60 = 3,
      // while 2^64 has 65 binary digits and gives 64.
      std::int64_t bits = a.k == nk::small ? 63 - __builtin_clzll(static_cast<std::uint64_t>(a.i))
                                           : static_cast<std::int64_t>(mpz_sizeinbase(a.z->get_mpz_t(), 2)) - 1;
      values_.push_back(num::small(bits));
      return true;
    }
    // The float_fn parameter type selects the double overload of each of these overloaded std
    // functions.
    case op::sqrt: return float_function(std::sqrt, a);
    case op::sin: return float_function(std::sin, a);
    case op::cos: return float_function(std::cos, a);
    case op::tan: return float_function(std::tan, a);
    case op::asin: return float_function(std::asin, a);
    case op::acos: return float_function(std::acos, a);
    case op::atan: return float_function(std::atan, a);
    case op::sinh: return float_function(std::sinh, a);
    case op::cosh: return float_function(std::cosh, a);
    case op::tanh: return float_function(std::tanh, a);
    case op::asinh: return float_function(std::asinh, a);
    case op::acosh: return float_function(std::acosh, a);
    case op::atanh: return float_function(std::atanh, a);
    case op::exp: return float_function(std::exp, a);
    case op::log: return float_function(std::log, a);
    case op::log2: return float_function(std::log2, a);
    case op::bit_not:
      if (!need_int(a)) return false;
      if (a.k == nk::small) {
        // The complement is -x - 1, so 5 gives -6, and it cannot overflow; mpz_com below follows
        // the same rule.
        values_.push_back(num::small(~a.i));
      } else {
        mpz_class& z = fresh();
        mpz_com(z.get_mpz_t(), a.z->get_mpz_t());
        return push_big(z);
      }
      return true;
    case op::truncate:
    case op::integer:
    case op::round:
    case op::ceiling:
    case op::floor: {
      // Integers are already whole, and a detour through double would lose digits above 2^53.
      if (a.is_int()) {
        values_.push_back(a);
        return true;
      }
      // integer and round share the last branch: 2.5 gives 3 and -2.5 gives -3, where truncate
      // gives 2 and -2.
      double d = code == op::truncate  ? std::trunc(a.f)
                 : code == op::ceiling ? std::ceil(a.f)
                 : code == op::floor   ? std::floor(a.f)
                                       : std::round(a.f);  // half away from zero
      push_integer_of(d);
      return true;
    }
    case op::to_float: {
      double d;
      if (!to_double(a, d)) return false;
      values_.push_back(num::real(d));
      return true;
    }
    case op::float_integer_part:
      if (a.is_int()) {
        values_.push_back(a);
        return true;
      }
      return float_function(std::trunc, a);
    case op::float_fractional_part:
      // An integer argument gives the integer 0, not the float 0.0.
      if (a.is_int()) {
        values_.push_back(num::small(0));
        return true;
      }
      if (std::isnan(a.f)) return fail(evaluation_error("undefined"));
      {
        double whole;
        // modf keeps the sign of its argument, so -2.75 gives -0.75, and an infinity gives a zero.
        values_.push_back(num::real(std::modf(a.f, &whole)));
      }
      return true;
    case op::random: return random_below(a);
    default: return true;
  }
}

}  // namespace prolog::arithmetic
