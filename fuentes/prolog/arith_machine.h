// The arithmetic machine shared by the files of the evaluator: its value and task stacks, its pool of
// big integers, and the functions of each group (evaluation in arith.cc, unary functions, integer and
// float operations in files of their own). Internal to prolog/: use arith.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "prolog/arith.h"
#include "prolog/arith_table.h"
#include "prolog/number_limits.h"
#include "prolog/number_value.h"

namespace prolog::arithmetic {

using num = number_value;
using nk = number_value::kind;

inline prolog_error evaluation_error(const char* what) { return {error_kind::evaluation, what, {}}; }
inline prolog_error instantiation_error() { return {error_kind::instantiation, {}, {}}; }
inline prolog_error resource_error() { return {error_kind::resource, "memory", {}}; }
inline prolog_error type_error(const char* expected, std::string culprit) {
  return {error_kind::type, expected, std::move(culprit)};
}

// A number as written, for the culprit of an error.
std::string text_of(const num& v);

// A stack that keeps its storage between evaluations; pushing is a store and an increment unless
// it must grow.
template <class T>
class work_stack {
 public:
  void push_back(const T& v) {
    if (size_ == items_.size()) [[unlikely]]
      grow();
    data_[size_++] = v;
  }
  T& back() { return data_[size_ - 1]; }
  void pop_back() { --size_; }
  bool empty() const { return size_ == 0; }
  void clear() { size_ = 0; }

 private:
  [[gnu::noinline]] void grow() {
    items_.resize(items_.empty() ? 64 : 2 * items_.size());
    data_ = items_.data();
  }

  std::vector<T> items_;
  T* data_ = nullptr;
  std::size_t size_ = 0;
};

// The evaluation machine. Its stacks and big-integer pool are kept between calls (one per thread),
// so after warming up an evaluation allocates only when it meets big integers that need more limbs.
class evaluator {
 public:
  result<term> evaluate(term expression, term_arena& arena, random_source& random);
  result<bool> compare(arith_comparison cmp, term left, term right, random_source& random);

 private:
  struct task {
    term t;
    bool apply;  // false: evaluate t; true: its arguments are on the value stack, apply its functor
  };

  work_stack<task> todo_;
  work_stack<num> values_;
  const op_index& ops_ = ops();
  std::deque<mpz_class> pool_;  // deque: growing keeps earlier slots in place
  std::size_t pool_used_ = 0;
  random_source* random_ = nullptr;

  prolog_error error_;  // why the last failing step failed

  bool fail(prolog_error e) {
    error_ = std::move(e);
    return false;
  }

  mpz_class& fresh() {
    if (pool_used_ == pool_.size()) pool_.emplace_back();
    return pool_[pool_used_++];
  }

  // A big-integer result, small when it fits.
  num make(const mpz_class& z) {
    if (mpz_fits_slong_p(z.get_mpz_t())) return num::small(z.get_si());
    return num::big(&z);
  }

  // Pushes a computed integer, refusing one past the size bound: operations whose result may pass
  // it by far (*, ^, <<) are refused before they compute; this catches the rest (+, -, ...).
  bool push_big(const mpz_class& z) {
    if (mpz_sizeinbase(z.get_mpz_t(), 2) > max_integer_bits) return fail(resource_error());
    values_.push_back(make(z));
    return true;
  }

  // The big form of an integer value (small ones copied into the pool).
  const mpz_class& big_of(const num& v) {
    if (v.k == nk::big) return *v.z;
    mpz_class& z = fresh();
    z = static_cast<long>(v.i);
    return z;
  }

  result<num> run(term expression, random_source& random, bool reset_pool = true);

  // [X] evaluates to the character code X or the code of the one-character atom X.
  result<std::int64_t> character_code(term list);

  bool check(double d);

  // A float from an integer, rounded to nearest (ties to even) as the hardware does for int64.
  static double big_to_double(const mpz_class& z);

  static double rounded(const num& v);

  // The float value of a number, refusing infinities and NaN (and integers too large for a float).
  bool to_double(const num& v, double& out);

  // Integer arguments: floats are refused, infinities and NaN with their evaluation error.
  bool need_int(const num& v);

  bool push_real(double d);

  // A float argument's integer value (truncate and friends); the float is kept when it has none.
  void push_integer_of(double d);

  bool apply(term t);

  bool nullary(op code);

  using float_fn = double (*)(double);

  bool float_function(float_fn fn, const num& a);

  bool unary(op code, const num& a);

  bool random_below(const num& a);

  // + - * on two integers: 64-bit arithmetic unless it overflows.
  bool integer_arith(op code, const num& a, const num& b);

  bool float_arith(op code, const num& a, const num& b);

  // Quotients with a float: SWI-Prolog's special cases first, then the IEEE quotient.
  bool float_divide(const num& a, const num& b);

  static bool is_zero(const num& v) { return v.k == nk::small ? v.i == 0 : v.k == nk::real && v.f == 0.0; }

  bool divide(const num& a, const num& b);

  // // mod rem div: integers only, with a non-zero divisor.
  bool integer_division(op code, const num& a, const num& b);

  bool min_max(bool want_max, const num& a, const num& b);

  bool gcd(const num& a, const num& b);

  bool power(const num& a, const num& b);

  bool float_power(const num& a, const num& b);

  bool push_small(std::int64_t v) {
    values_.push_back(num::small(v));
    return true;
  }

  bool shift(bool left, const num& a, const num& b);

  bool bitwise(op code, const num& a, const num& b);

  bool copysign(const num& a, const num& b);

  bool binary(op code, const num& a, const num& b);
};

}  // namespace prolog::arithmetic
