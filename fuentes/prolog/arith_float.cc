// Floats: conversion from integers (rounded as the hardware rounds), checked results, and the
// operations where a float takes part (+ - * /, **, min and max, copysign).
#include <cmath>
#include <limits>

#include "prolog/arith_machine.h"

namespace prolog::arithmetic {

bool evaluator::check(double d) {
  if (std::isnan(d)) return fail(evaluation_error("undefined"));
  if (std::isinf(d)) return fail(evaluation_error("float_overflow"));
  return true;
}

double evaluator::big_to_double(const mpz_class& z) {
  std::size_t bits = mpz_sizeinbase(z.get_mpz_t(), 2);
  if (bits <= 53) return z.get_d();
  mpz_class a = abs(z);
  std::size_t shift = bits - 54;
  mpz_class top = a >> shift;  // 54 bits: 53 of mantissa and one rounding bit
  bool sticky = mpz_scan1(a.get_mpz_t(), 0) < shift;
  std::uint64_t m = mpz_get_ui(top.get_mpz_t());
  bool round_bit = m & 1;
  m >>= 1;
  if (round_bit && (sticky || (m & 1))) ++m;
  double d = std::ldexp(static_cast<double>(m), static_cast<int>(shift + 1));
  return mpz_sgn(z.get_mpz_t()) < 0 ? -d : d;
}

double evaluator::rounded(const num& v) {
  return v.k == nk::small ? static_cast<double>(v.i) : v.k == nk::big ? big_to_double(*v.z) : v.f;
}

bool evaluator::to_double(const num& v, double& out) {
  out = rounded(v);
  if (v.k == nk::small) return true;
  return check(out);
}

bool evaluator::push_real(double d) {
  if (!check(d)) return false;
  values_.push_back(num::real(d));
  return true;
}

void evaluator::push_integer_of(double d) {
  if (!std::isfinite(d)) {
    values_.push_back(num::real(d));
  } else if (d >= -0x1.0p63 && d < 0x1.0p63) {
    values_.push_back(num::small(static_cast<std::int64_t>(d)));
  } else {
    mpz_class& z = fresh();
    z = d;
    values_.push_back(make(z));
  }
}

bool evaluator::float_function(float_fn fn, const num& a) {
  double d;
  if (!to_double(a, d)) return false;
  return push_real(fn(d));
}

bool evaluator::float_arith(op code, const num& a, const num& b) {
  if (code == op::div) return float_divide(a, b);
  // Float operands go in as they are (inf - inf is undefined, not an overflow); integers too large
  // for a float are refused.
  double x = a.f, y = b.f;
  if (a.is_int())
    if (!to_double(a, x)) return false;
  if (b.is_int())
    if (!to_double(b, y)) return false;
  switch (code) {
    case op::add: return push_real(x + y);
    case op::sub: return push_real(x - y);
    default: return push_real(x * y);
  }
}

bool evaluator::float_divide(const num& a, const num& b) {
  double x = a.f, y = b.f;
  if (a.is_int())
    if (!to_double(a, x)) return false;
  if (b.is_int())
    if (!to_double(b, y)) return false;
  if (std::isinf(y)) {
    if (a.is_int()) return push_small(0);
    if (!std::isfinite(x)) return fail(evaluation_error("undefined"));
    bool negative = x == 0.0 ? std::signbit(y) : std::signbit(x) != std::signbit(y);
    values_.push_back(num::real(negative ? -0.0 : 0.0));
    return true;
  }
  if (std::isinf(x)) return fail(evaluation_error("float_overflow"));
  if (y == 0.0 && x != 0.0 && !std::isnan(x)) return fail(evaluation_error("zero_divisor"));
  return push_real(x / y);
}

bool evaluator::float_power(const num& a, const num& b) {
  double x, y;
  if (!to_double(a, x)) return false;
  if (!to_double(b, y)) return false;
  if (x == 0.0 && y < 0) return fail(evaluation_error("zero_divisor"));
  return push_real(std::pow(x, y));
}

bool evaluator::min_max(bool want_max, const num& a, const num& b) {
  bool a_nan = a.k == nk::real && std::isnan(a.f);
  bool b_nan = b.k == nk::real && std::isnan(b.f);
  if (a_nan || b_nan) {
    values_.push_back(a_nan ? b : a);  // NaN loses to any number
    return true;
  }
  // An integer meets a float as a float here (rounded, never refused), unlike in comparisons.
  auto c = a.is_int() && b.is_int() ? compare_exact(a, b) : rounded(a) <=> rounded(b);
  if (c != 0) {
    values_.push_back((c > 0) == want_max ? a : b);
    return true;
  }
  if (a.is_int() && b.is_int()) {
    values_.push_back(a);
    return true;
  }
  // Equal values, one a float: zeros of opposite signs count -0.0 as the smaller (an integer 0
  // as positive); otherwise the float wins.
  double x, y;
  if (!to_double(a, x)) return false;
  if (!to_double(b, y)) return false;
  if (std::signbit(x) != std::signbit(y)) {
    values_.push_back(std::signbit(x) != want_max ? a : b);
  } else {
    values_.push_back(a.is_int() ? b : a);
  }
  return true;
}

bool evaluator::copysign(const num& a, const num& b) {
  bool negative = b.k == nk::real ? std::signbit(b.f) : b.k == nk::small ? b.i < 0 : mpz_sgn(b.z->get_mpz_t()) < 0;
  if (a.k == nk::real) {
    values_.push_back(num::real(std::copysign(a.f, negative ? -1.0 : 1.0)));
    return true;
  }
  bool a_negative = a.k == nk::small ? a.i < 0 : mpz_sgn(a.z->get_mpz_t()) < 0;
  if (a_negative == negative) {
    values_.push_back(a);
    return true;
  }
  return unary(op::neg, a);
}

}  // namespace prolog::arithmetic
