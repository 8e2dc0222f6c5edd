// Integer operations: + - * past 64 bits, exact division, // mod rem div, gcd, integer powers, shifts,
// bitwise operations and random draws, each result held to the integer bound.
#include <cmath>
#include <limits>
#include <vector>

#include "prolog/arith_machine.h"

namespace prolog::arithmetic {

// NaN and infinity fail in `check` with an evaluation error; finite floats are a type error, even
// whole ones such as 2.0.
bool evaluator::need_int(const num& v) {
  if (v.is_int()) return true;
  if (!check(v.f)) return false;
  return fail(type_error("integer", text_of(v)));
}

bool evaluator::random_below(const num& a) {
  if (!need_int(a)) return false;
  bool positive = a.k == nk::small ? a.i > 0 : mpz_sgn(a.z->get_mpz_t()) > 0;
  if (!positive) return fail(prolog_error{error_kind::domain, "not_less_than_one", text_of(a)});
  if (a.k == nk::small) {
    values_.push_back(num::small(static_cast<std::int64_t>(random_->below(static_cast<std::uint64_t>(a.i)))));
    return true;
  }
  // Beyond 64 bits: draw as many random bits as the bound has and reject draws at or above it.
  std::size_t bits = mpz_sizeinbase(a.z->get_mpz_t(), 2);
  // Rounds up to whole words: a bound of 70 bits needs (70 + 63) / 64 = 2. Words go in least
  // significant first, so the last one is the top word and is masked to 70 % 64 = 6 bits. The
  // bound has its highest bit set, so a draw is accepted at least half the time.
  std::size_t words = (bits + 63) / 64;
  mpz_class& z = fresh();
  std::vector<std::uint64_t> buffer(words);
  do {
    for (auto& w : buffer) w = random_->next();
    if (bits % 64) buffer.back() &= (std::uint64_t{1} << (bits % 64)) - 1;
    mpz_import(z.get_mpz_t(), words, -1, sizeof(std::uint64_t), 0, 0, buffer.data());
  } while (cmp(z, *a.z) >= 0);
  return push_big(z);
}

bool evaluator::integer_arith(op code, const num& a, const num& b) {
  if (a.k == nk::small && b.k == nk::small) {
    std::int64_t r;
    bool overflow = code == op::add   ? __builtin_add_overflow(a.i, b.i, &r)
                    : code == op::sub ? __builtin_sub_overflow(a.i, b.i, &r)
                                      : __builtin_mul_overflow(a.i, b.i, &r);
    if (!overflow) {
      values_.push_back(num::small(r));
      return true;
    }
  }
  // Reached when an operand is big or the 64-bit result overflowed. A product is measured before
  // it is computed, because its length is close to the sum of both lengths; a sum or difference
  // grows by one bit at most.
  const mpz_class& x = big_of(a);
  const mpz_class& y = big_of(b);
  if (code == op::mul && mpz_sizeinbase(x.get_mpz_t(), 2) + mpz_sizeinbase(y.get_mpz_t(), 2) > max_integer_bits)
    return fail(resource_error());
  mpz_class& z = fresh();
  if (code == op::add) z = x + y;
  else if (code == op::sub) z = x - y;
  else z = x * y;
  return push_big(z);
}

// Integers give an integer only when the division is exact: 6 / 3 is 2, while 7 / 2 goes to
// `float_divide` and gives 3.5.
bool evaluator::divide(const num& a, const num& b) {
  if (!a.is_int() || !b.is_int()) return float_divide(a, b);
  if (is_zero(b)) return fail(evaluation_error("zero_divisor"));
  if (a.k == nk::small && b.k == nk::small) {
    // The test for -1 comes before the remainder because the smallest 64-bit integer divided by -1
    // overflows, in % as well. That divisor is handled as a negation instead.
    if (b.i != -1 && a.i % b.i == 0) {
      values_.push_back(num::small(a.i / b.i));
      return true;
    }
    if (b.i == -1) return unary(op::neg, a);
    return float_divide(a, b);
  }
  const mpz_class& x = big_of(a);
  const mpz_class& y = big_of(b);
  // `mpz_divexact` is correct only for exact divisions, so divisibility is tested first.
  if (mpz_divisible_p(x.get_mpz_t(), y.get_mpz_t())) {
    mpz_class& z = fresh();
    mpz_divexact(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
    return push_big(z);
  }
  return float_divide(a, b);
}

bool evaluator::integer_division(op code, const num& a, const num& b) {
  if (!need_int(a)) return false;
  if (!need_int(b)) return false;
  if (is_zero(b)) return fail(evaluation_error("zero_divisor"));
  // The smallest 64-bit integer over -1 is left to the big-integer path, since its quotient, 2^63,
  // does not fit.
  if (a.k == nk::small && b.k == nk::small && !(a.i == std::numeric_limits<std::int64_t>::min() && b.i == -1)) {
    std::int64_t q = a.i / b.i, r = a.i % b.i;
    // For -7 and 2, q is -3 and r is -1. The signs of r and the divisor differ, so mod gives -1 +
    // 2 = 1 and the floor quotient is -4, while // and rem keep -3 and -1.
    bool adjust = r != 0 && ((r < 0) != (b.i < 0));  // floor forms differ from truncation here
    switch (code) {
      case op::int_div: values_.push_back(num::small(q)); break;
      case op::rem: values_.push_back(num::small(r)); break;
      case op::mod: values_.push_back(num::small(adjust ? r + b.i : r)); break;
      default: values_.push_back(num::small(adjust ? q - 1 : q)); break;
    }
    return true;
  }
  const mpz_class& x = big_of(a);
  const mpz_class& y = big_of(b);
  mpz_class& z = fresh();
  switch (code) {
    case op::int_div: mpz_tdiv_q(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t()); break;
    case op::rem: mpz_tdiv_r(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t()); break;
    case op::mod: mpz_fdiv_r(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t()); break;
    default: mpz_fdiv_q(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t()); break;
  }
  return push_big(z);
}

bool evaluator::gcd(const num& a, const num& b) {
  if (!need_int(a)) return false;
  if (!need_int(b)) return false;
  if (a.k == nk::small && b.k == nk::small) {
    // Subtracting from zero as unsigned gives the magnitude even of the smallest 64-bit integer,
    // which has no positive signed counterpart.
    auto x = a.i < 0 ? 0 - static_cast<std::uint64_t>(a.i) : static_cast<std::uint64_t>(a.i);
    auto y = b.i < 0 ? 0 - static_cast<std::uint64_t>(b.i) : static_cast<std::uint64_t>(b.i);
    while (y) {
      auto r = x % y;
      x = y;
      y = r;
    }
    // The one result that does not fit is 2^63, from the smallest integer paired with itself or
    // with 0; it falls through to the big-integer path.
    if (x <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      values_.push_back(num::small(static_cast<std::int64_t>(x)));
      return true;
    }
  }
  const mpz_class& x = big_of(a);
  const mpz_class& y = big_of(b);
  mpz_class& z = fresh();
  mpz_gcd(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
  return push_big(z);
}

// Integer bases 1, 0 and -1 are settled first because their powers stay small for any integer
// exponent, big or negative. For other integer bases a negative exponent gives a float: 2 ** -1 is
// 0.5.
bool evaluator::power(const num& a, const num& b) {
  if (a.is_int() && b.is_int()) {
    bool negative_exponent = b.k == nk::small ? b.i < 0 : mpz_sgn(b.z->get_mpz_t()) < 0;
    bool base_small = a.k == nk::small;
    if (base_small && a.i == 1) return push_small(1);
    if (base_small && a.i == 0) {
      if (negative_exponent) return fail(evaluation_error("zero_divisor"));
      return push_small(is_zero(b) ? 1 : 0);
    }
    if (base_small && a.i == -1) {
      bool odd = b.k == nk::small ? (b.i & 1) : mpz_odd_p(b.z->get_mpz_t());
      return push_small(odd ? -1 : 1);
    }
    if (negative_exponent) return float_power(a, b);
    if (b.k == nk::big) return fail(resource_error());
    std::uint64_t magnitude =
        a.k == nk::small && a.i < 0 ? 0 - static_cast<std::uint64_t>(a.i) : static_cast<std::uint64_t>(a.i);
    // Bit length of the base: 10 gives 64 - 60 = 4. `__builtin_clzll` is undefined for zero, and
    // base 0 has already returned above.
    std::size_t base_bits =
        a.k == nk::small ? 64 - __builtin_clzll(magnitude) : mpz_sizeinbase(a.z->get_mpz_t(), 2);
    if ((base_bits - 1) * static_cast<std::uint64_t>(b.i) > max_integer_bits) return fail(resource_error());
    const mpz_class& x = big_of(a);
    mpz_class& z = fresh();
    mpz_pow_ui(z.get_mpz_t(), x.get_mpz_t(), static_cast<unsigned long>(b.i));
    return push_big(z);
  }
  // A zero exponent or a base of integer 1 gives the integer 1 whatever the other side is; an
  // integer base 0 stays an integer too.
  if (is_zero(b) || (a.k == nk::small && a.i == 1)) return push_small(1);
  if (a.k == nk::small && a.i == 0 && b.k == nk::real) {
    if (std::isnan(b.f)) return fail(evaluation_error("undefined"));
    if (b.f < 0) return fail(evaluation_error("zero_divisor"));
    return push_small(0);
  }
  return float_power(a, b);
}

bool evaluator::shift(bool left, const num& a, const num& b) {
  if (!need_int(a)) return false;
  if (!need_int(b)) return false;
  // A negative amount shifts the other way.
  bool negative = b.k == nk::small ? b.i < 0 : mpz_sgn(b.z->get_mpz_t()) < 0;
  if (negative) left = !left;
  int sign = a.k == nk::small ? (a.i > 0) - (a.i < 0) : mpz_sgn(a.z->get_mpz_t());
  std::uint64_t amount;
  if (b.k == nk::big) {
    // An amount beyond 64 bits is replaced by the largest value, which is enough for the tests
    // below: a left shift is refused and a right shift leaves only the sign.
    amount = std::numeric_limits<std::uint64_t>::max();
  } else {
    amount = negative ? 0 - static_cast<std::uint64_t>(b.i) : static_cast<std::uint64_t>(b.i);
  }
  // Zero is settled before the size test, so shifting it left by a huge amount gives 0 and not a
  // resource error.
  if (sign == 0) return push_small(0);
  if (left) {
    if (amount > max_integer_bits) return fail(resource_error());
    std::int64_t r;
    // Below 63 the power of two is still a positive 64-bit integer, so the shift can be done as a
    // checked multiplication: 3 << 2 is 3 * 4 = 12. On overflow the big-integer path takes over.
    if (a.k == nk::small && amount < 63 && !__builtin_mul_overflow(a.i, std::int64_t{1} << amount, &r))
      return push_small(r);
    mpz_class& z = fresh();
    mpz_mul_2exp(z.get_mpz_t(), big_of(a).get_mpz_t(), amount);
    return push_big(z);
  }
  // C++ leaves shifts by 64 or more undefined on this type, so their result is given directly.
  // Smaller shifts round down: -5 >> 1 is -3.
  if (a.k == nk::small) return push_small(amount >= 64 ? (a.i < 0 ? -1 : 0) : a.i >> amount);
  // Every bit is shifted out, so rounding down leaves -1 for a negative number and 0 for a
  // positive one.
  if (amount > mpz_sizeinbase(a.z->get_mpz_t(), 2)) return push_small(sign < 0 ? -1 : 0);
  mpz_class& z = fresh();
  mpz_fdiv_q_2exp(z.get_mpz_t(), a.z->get_mpz_t(), amount);  // floor: an arithmetic shift
  return push_big(z);
}

bool evaluator::bitwise(op code, const num& a, const num& b) {
  if (!need_int(a)) return false;
  if (!need_int(b)) return false;
  if (a.k == nk::small && b.k == nk::small) {
    return push_small(code == op::bit_and ? (a.i & b.i) : code == op::bit_or ? (a.i | b.i) : (a.i ^ b.i));
  }
  // GMP treats negative numbers as two's complement with endless sign bits, so mixed sizes agree
  // with the 64-bit case above.
  const mpz_class& x = big_of(a);
  const mpz_class& y = big_of(b);
  mpz_class& z = fresh();
  if (code == op::bit_and) mpz_and(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
  else if (code == op::bit_or) mpz_ior(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
  else mpz_xor(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
  return push_big(z);
}

}  // namespace prolog::arithmetic
