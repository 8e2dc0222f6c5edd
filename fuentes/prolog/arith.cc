#include "prolog/arith.h"

#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "prolog/number_limits.h"
#include "prolog/number_value.h"
#include "prolog/writer.h"

namespace prolog {
namespace {

using num = number_value;
using nk = number_value::kind;

// Big-integer slots kept from one evaluation to the next.
constexpr std::size_t kept_pool_slots = 256;
// SWI-Prolog's tagged-integer bound on 64-bit machines.
constexpr std::int64_t max_tagged = (std::int64_t{1} << 60) - 1;

enum class op : std::uint8_t {
  none,
  // nullary
  pi, e, inf, nan, epsilon, max_tagged_integer, random_float,
  // unary
  neg, plus1, abs, sign, msb, sqrt, sin, cos, tan, asin, acos, atan, sinh, cosh, tanh, asinh,
  acosh, atanh, exp, log, log2, bit_not, truncate, integer, round, ceiling, floor, to_float,
  float_integer_part, float_fractional_part, random,
  // binary (add, sub and mul first: the inline small-integer path tests their range)
  add, sub, mul, div, int_div, mod, rem, floor_div, min, max, gcd, atan2, pow, shift_right,
  shift_left, bit_and, bit_or, bit_xor, copysign,
};

struct op_entry {
  const char* name;
  int arity;
  op code;
};

constexpr op_entry op_table[] = {
    {"pi", 0, op::pi}, {"e", 0, op::e}, {"inf", 0, op::inf}, {"infinite", 0, op::inf},
    {"nan", 0, op::nan}, {"epsilon", 0, op::epsilon},
    {"max_tagged_integer", 0, op::max_tagged_integer}, {"random_float", 0, op::random_float},
    {"-", 1, op::neg}, {"+", 1, op::plus1}, {"abs", 1, op::abs}, {"sign", 1, op::sign},
    {"msb", 1, op::msb}, {"sqrt", 1, op::sqrt}, {"sin", 1, op::sin}, {"cos", 1, op::cos},
    {"tan", 1, op::tan}, {"asin", 1, op::asin}, {"acos", 1, op::acos}, {"atan", 1, op::atan},
    {"sinh", 1, op::sinh}, {"cosh", 1, op::cosh}, {"tanh", 1, op::tanh}, {"asinh", 1, op::asinh},
    {"acosh", 1, op::acosh}, {"atanh", 1, op::atanh}, {"exp", 1, op::exp}, {"log", 1, op::log},
    {"log2", 1, op::log2}, {"\\", 1, op::bit_not}, {"truncate", 1, op::truncate},
    {"integer", 1, op::integer}, {"round", 1, op::round}, {"ceiling", 1, op::ceiling},
    {"floor", 1, op::floor}, {"float", 1, op::to_float},
    {"float_integer_part", 1, op::float_integer_part},
    {"float_fractional_part", 1, op::float_fractional_part}, {"random", 1, op::random},
    {"+", 2, op::add}, {"-", 2, op::sub}, {"*", 2, op::mul}, {"/", 2, op::div},
    {"//", 2, op::int_div}, {"mod", 2, op::mod}, {"rem", 2, op::rem}, {"div", 2, op::floor_div},
    {"min", 2, op::min}, {"max", 2, op::max}, {"gcd", 2, op::gcd}, {"atan2", 2, op::atan2},
    {"atan", 2, op::atan2}, {"**", 2, op::pow}, {"^", 2, op::pow}, {">>", 2, op::shift_right},
    {"<<", 2, op::shift_left}, {"/\\", 2, op::bit_and}, {"\\/", 2, op::bit_or},
    {"xor", 2, op::bit_xor}, {"copysign", 2, op::copysign},
};

// Evaluable functors indexed by atom id, then arity: one array access per node.
class op_index {
 public:
  op_index() {
    for (const auto& entry : op_table) {
      std::uint32_t id = atom::intern(entry.name).id();
      if (id >= by_atom_.size()) by_atom_.resize(id + 1);
      by_atom_[id][entry.arity] = entry.code;
    }
  }
  op find(std::uint32_t name, std::uint32_t arity) const {
    if (name >= by_atom_.size() || arity > 2) return op::none;
    return by_atom_[name][arity];
  }

 private:
  std::vector<std::array<op, 3>> by_atom_;
};

const op_index& ops() {
  static const op_index index;
  return index;
}

prolog_error evaluation_error(const char* what) { return {error_kind::evaluation, what, {}}; }
prolog_error instantiation_error() { return {error_kind::instantiation, {}, {}}; }
prolog_error resource_error() { return {error_kind::resource, "memory", {}}; }

std::string text_of(const num& v) {
  switch (v.k) {
    case nk::small: return std::to_string(v.i);
    case nk::big: return v.z->get_str();
    case nk::real: return format_float(v.f);
  }
  return {};
}

prolog_error type_error(const char* expected, std::string culprit) {
  return {error_kind::type, expected, std::move(culprit)};
}

// Unicode code point of a one-character UTF-8 text, or -1.
std::int64_t single_code(std::string_view s) {
  if (s.empty()) return -1;
  auto b0 = static_cast<unsigned char>(s[0]);
  std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
  if (len == 0 || s.size() != len) return -1;
  std::int64_t code = len == 1 ? b0 : b0 & (0x7f >> len);
  for (std::size_t k = 1; k < len; ++k) code = (code << 6) | (static_cast<unsigned char>(s[k]) & 0x3f);
  return code;
}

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
  result<term> evaluate(term expression, term_arena& arena, random_source& random) {
    if (is_number(expression)) return expression;
    auto r = run(expression, random);
    if (!r) return r.error();
    const num& v = *r;
    switch (v.k) {
      case nk::small: return arena.integer(v.i);
      case nk::big: return arena.integer(*v.z);
      case nk::real: return arena.floating(v.f);
    }
    return arena.floating(v.f);
  }

  result<bool> compare(arith_comparison cmp, term left, term right, random_source& random) {
    auto a = run(left, random);
    if (!a) return a.error();
    num l = *a;
    auto b = run(right, random, /*reset_pool=*/false);  // the left value's big integer stays valid
    if (!b) return b.error();
    auto c = compare_exact(l, *b);
    switch (cmp) {
      case arith_comparison::less: return c < 0;
      case arith_comparison::greater: return c > 0;
      case arith_comparison::less_equal: return c <= 0;
      case arith_comparison::greater_equal: return c >= 0;
      case arith_comparison::equal: return c == 0;
      case arith_comparison::not_equal: return c != 0;
    }
    return false;
  }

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

  result<num> run(term expression, random_source& random, bool reset_pool = true) {
    random_ = &random;
    if (reset_pool) {
      pool_used_ = 0;
      // A long expression over big integers may have filled many slots: keep only a few between calls.
      if (pool_.size() > kept_pool_slots) pool_.resize(kept_pool_slots);
    }
    todo_.clear();
    values_.clear();
    todo_.push_back({expression, false});
    while (!todo_.empty()) {
      task job = todo_.back();
      todo_.pop_back();
      term t = job.t;
      if (job.apply) {
        if (!apply(t)) return error_;
        continue;
      }
      switch (t->kind) {
        case term_kind::integer: values_.push_back(num::small(t->small)); break;
        case term_kind::big_integer: values_.push_back(num::big(t->big)); break;
        case term_kind::floating: values_.push_back(num::real(t->real)); break;
        case term_kind::variable: return instantiation_error();
        case term_kind::string: {
          std::int64_t code = single_code(*t->text);
          if (code < 0) return type_error("[]", write_term(t));
          values_.push_back(num::small(code));
          break;
        }
        case term_kind::atom: {
          if (!apply(t)) return error_;
          break;
        }
        case term_kind::compound: {
          if (is_list_cell(t)) {
            auto code = character_code(t);
            if (!code) return code.error();
            values_.push_back(num::small(*code));
            break;
          }
          // Arguments are evaluated from the last to the first, then the functor is applied:
          // the first error met is the one SWI-Prolog reports.
          todo_.push_back({t, true});
          // Number arguments at the right end are taken at once instead of through the task stack.
          auto args = t->args();
          std::size_t n = args.size();
          for (; n > 0 && is_number(args[n - 1]); --n) values_.push_back(number_of(args[n - 1]));
          for (std::size_t k = 0; k < n; ++k) todo_.push_back({args[k], false});
          break;
        }
      }
    }
    return values_.back();
  }

  // [X] evaluates to the character code X or the code of the one-character atom X.
  result<std::int64_t> character_code(term list) {
    if (!is_nil(list->arg(1))) return type_error("[]", write_term(list));
    term x = list->arg(0);
    if (is_var(x)) return instantiation_error();
    if (x->kind == term_kind::integer && x->small >= 0 && x->small <= 0x10ffff) return x->small;
    if (is_atom(x)) {
      std::int64_t code = single_code(name_of(x).name());
      if (code >= 0) return code;
    }
    return type_error("character", write_term(x));
  }

  bool check(double d) {
    if (std::isnan(d)) return fail(evaluation_error("undefined"));
    if (std::isinf(d)) return fail(evaluation_error("float_overflow"));
    return true;
  }

  // A float from an integer, rounded to nearest (ties to even) as the hardware does for int64.
  static double big_to_double(const mpz_class& z) {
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

  static double rounded(const num& v) {
    return v.k == nk::small ? static_cast<double>(v.i) : v.k == nk::big ? big_to_double(*v.z) : v.f;
  }

  // The float value of a number, refusing infinities and NaN (and integers too large for a float).
  bool to_double(const num& v, double& out) {
    out = rounded(v);
    if (v.k == nk::small) return true;
    return check(out);
  }

  // Integer arguments: floats are refused, infinities and NaN with their evaluation error.
  bool need_int(const num& v) {
    if (v.is_int()) return true;
    if (!check(v.f)) return false;
    return fail(type_error("integer", text_of(v)));
  }

  bool push_real(double d) {
    if (!check(d)) return false;
    values_.push_back(num::real(d));
    return true;
  }

  // A float argument's integer value (truncate and friends); the float is kept when it has none.
  void push_integer_of(double d) {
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

  bool apply(term t) {
    std::uint32_t arity = is_atom(t) ? 0 : t->arity;
    op code = ops_.find(t->name, arity);
    if (code == op::none) {
      return fail(type_error("evaluable", quoted_atom(name_of(t).name()) + "/" + std::to_string(arity)));
    }
    if (arity == 0) return nullary(code);
    num a = values_.back();
    values_.pop_back();
    if (arity == 1) return unary(code, a);
    num b = values_.back();
    values_.pop_back();
    if (a.k == nk::small && b.k == nk::small && code >= op::add && code <= op::mul) {  // the common case
      std::int64_t r;
      bool overflow = code == op::add   ? __builtin_add_overflow(a.i, b.i, &r)
                      : code == op::sub ? __builtin_sub_overflow(a.i, b.i, &r)
                                        : __builtin_mul_overflow(a.i, b.i, &r);
      if (!overflow) return push_small(r);
    }
    return binary(code, a, b);
  }

  bool nullary(op code) {
    switch (code) {
      case op::pi: values_.push_back(num::real(std::numbers::pi)); break;
      case op::e: values_.push_back(num::real(std::numbers::e)); break;
      case op::inf: values_.push_back(num::real(std::numeric_limits<double>::infinity())); break;
      case op::nan: values_.push_back(num::real(std::numeric_limits<double>::quiet_NaN())); break;
      case op::epsilon: values_.push_back(num::real(std::numeric_limits<double>::epsilon())); break;
      case op::max_tagged_integer: values_.push_back(num::small(max_tagged)); break;
      case op::random_float: {
        double d;
        do d = random_->unit();
        while (d == 0.0);  // the open interval (0, 1)
        values_.push_back(num::real(d));
        break;
      }
      default: break;
    }
    return true;
  }

  using float_fn = double (*)(double);

  bool float_function(float_fn fn, const num& a) {
    double d;
    if (!to_double(a, d)) return false;
    return push_real(fn(d));
  }

  bool unary(op code, const num& a) {
    switch (code) {
      case op::neg:
        if (a.k == nk::real) {
          values_.push_back(num::real(std::isnan(a.f) ? a.f : -a.f));  // NaN keeps its sign
        } else if (a.k == nk::small && a.i != std::numeric_limits<std::int64_t>::min()) {
          values_.push_back(num::small(-a.i));
        } else {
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
          mpz_class& z = fresh();
          z = ::abs(big_of(a));
          return push_big(z);
        }
        return true;
      case op::sign:
        if (a.k == nk::real) {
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
        bool positive = a.k == nk::small ? a.i > 0 : mpz_sgn(a.z->get_mpz_t()) > 0;
        if (!positive) return fail(prolog_error{error_kind::domain, "not_less_than_one", text_of(a)});
        std::int64_t bits = a.k == nk::small ? 63 - __builtin_clzll(static_cast<std::uint64_t>(a.i))
                                             : static_cast<std::int64_t>(mpz_sizeinbase(a.z->get_mpz_t(), 2)) - 1;
        values_.push_back(num::small(bits));
        return true;
      }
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
        if (a.is_int()) {
          values_.push_back(a);
          return true;
        }
        double d = code == op::truncate ? std::trunc(a.f)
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
        if (a.is_int()) {
          values_.push_back(num::small(0));
          return true;
        }
        if (std::isnan(a.f)) return fail(evaluation_error("undefined"));
        {
          double whole;
          values_.push_back(num::real(std::modf(a.f, &whole)));
        }
        return true;
      case op::random: return random_below(a);
      default: return true;
    }
  }

  bool random_below(const num& a) {
    if (!need_int(a)) return false;
    bool positive = a.k == nk::small ? a.i > 0 : mpz_sgn(a.z->get_mpz_t()) > 0;
    if (!positive) return fail(prolog_error{error_kind::domain, "not_less_than_one", text_of(a)});
    if (a.k == nk::small) {
      values_.push_back(num::small(static_cast<std::int64_t>(random_->below(static_cast<std::uint64_t>(a.i)))));
      return true;
    }
    // Beyond 64 bits: draw as many random bits as the bound has and reject draws at or above it.
    std::size_t bits = mpz_sizeinbase(a.z->get_mpz_t(), 2);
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

  // + - * on two integers: 64-bit arithmetic unless it overflows.
  bool integer_arith(op code, const num& a, const num& b) {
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
    const mpz_class& x = big_of(a);
    const mpz_class& y = big_of(b);
    if (code == op::mul &&
        mpz_sizeinbase(x.get_mpz_t(), 2) + mpz_sizeinbase(y.get_mpz_t(), 2) > max_integer_bits)
      return fail(resource_error());
    mpz_class& z = fresh();
    if (code == op::add) z = x + y;
    else if (code == op::sub) z = x - y;
    else z = x * y;
    return push_big(z);
  }

  bool float_arith(op code, const num& a, const num& b) {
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

  // Quotients with a float: SWI-Prolog's special cases first, then the IEEE quotient.
  bool float_divide(const num& a, const num& b) {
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

  static bool is_zero(const num& v) { return v.k == nk::small ? v.i == 0 : v.k == nk::real && v.f == 0.0; }

  bool divide(const num& a, const num& b) {
    if (!a.is_int() || !b.is_int()) return float_divide(a, b);
    if (is_zero(b)) return fail(evaluation_error("zero_divisor"));
    if (a.k == nk::small && b.k == nk::small) {
      if (b.i != -1 && a.i % b.i == 0) {
        values_.push_back(num::small(a.i / b.i));
        return true;
      }
      if (b.i == -1) return unary(op::neg, a);
      return float_divide(a, b);
    }
    const mpz_class& x = big_of(a);
    const mpz_class& y = big_of(b);
    if (mpz_divisible_p(x.get_mpz_t(), y.get_mpz_t())) {
      mpz_class& z = fresh();
      mpz_divexact(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
      return push_big(z);
    }
    return float_divide(a, b);
  }

  // // mod rem div: integers only, with a non-zero divisor.
  bool integer_division(op code, const num& a, const num& b) {
    if (!need_int(a)) return false;
    if (!need_int(b)) return false;
    if (is_zero(b)) return fail(evaluation_error("zero_divisor"));
    if (a.k == nk::small && b.k == nk::small && !(a.i == std::numeric_limits<std::int64_t>::min() && b.i == -1)) {
      std::int64_t q = a.i / b.i, r = a.i % b.i;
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

  bool min_max(bool want_max, const num& a, const num& b) {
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

  bool gcd(const num& a, const num& b) {
    if (!need_int(a)) return false;
    if (!need_int(b)) return false;
    if (a.k == nk::small && b.k == nk::small) {
      auto x = a.i < 0 ? 0 - static_cast<std::uint64_t>(a.i) : static_cast<std::uint64_t>(a.i);
      auto y = b.i < 0 ? 0 - static_cast<std::uint64_t>(b.i) : static_cast<std::uint64_t>(b.i);
      while (y) {
        auto r = x % y;
        x = y;
        y = r;
      }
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

  bool power(const num& a, const num& b) {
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
      std::uint64_t magnitude = a.k == nk::small && a.i < 0 ? 0 - static_cast<std::uint64_t>(a.i)
                                                            : static_cast<std::uint64_t>(a.i);
      std::size_t base_bits = a.k == nk::small ? 64 - __builtin_clzll(magnitude)
                                               : mpz_sizeinbase(a.z->get_mpz_t(), 2);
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

  bool float_power(const num& a, const num& b) {
    double x, y;
    if (!to_double(a, x)) return false;
    if (!to_double(b, y)) return false;
    if (x == 0.0 && y < 0) return fail(evaluation_error("zero_divisor"));
    return push_real(std::pow(x, y));
  }

  bool push_small(std::int64_t v) {
    values_.push_back(num::small(v));
    return true;
  }

  bool shift(bool left, const num& a, const num& b) {
    if (!need_int(a)) return false;
    if (!need_int(b)) return false;
    // A negative amount shifts the other way.
    bool negative = b.k == nk::small ? b.i < 0 : mpz_sgn(b.z->get_mpz_t()) < 0;
    if (negative) left = !left;
    int sign = a.k == nk::small ? (a.i > 0) - (a.i < 0) : mpz_sgn(a.z->get_mpz_t());
    std::uint64_t amount;
    if (b.k == nk::big) {
      amount = std::numeric_limits<std::uint64_t>::max();
    } else {
      amount = negative ? 0 - static_cast<std::uint64_t>(b.i) : static_cast<std::uint64_t>(b.i);
    }
    if (sign == 0) return push_small(0);
    if (left) {
      if (amount > max_integer_bits) return fail(resource_error());
      std::int64_t r;
      if (a.k == nk::small && amount < 63 && !__builtin_mul_overflow(a.i, std::int64_t{1} << amount, &r))
        return push_small(r);
      mpz_class& z = fresh();
      mpz_mul_2exp(z.get_mpz_t(), big_of(a).get_mpz_t(), amount);
      return push_big(z);
    }
    if (a.k == nk::small) return push_small(amount >= 64 ? (a.i < 0 ? -1 : 0) : a.i >> amount);
    if (amount > mpz_sizeinbase(a.z->get_mpz_t(), 2)) return push_small(sign < 0 ? -1 : 0);
    mpz_class& z = fresh();
    mpz_fdiv_q_2exp(z.get_mpz_t(), a.z->get_mpz_t(), amount);  // floor: an arithmetic shift
    return push_big(z);
  }

  bool bitwise(op code, const num& a, const num& b) {
    if (!need_int(a)) return false;
    if (!need_int(b)) return false;
    if (a.k == nk::small && b.k == nk::small) {
      return push_small(code == op::bit_and ? (a.i & b.i) : code == op::bit_or ? (a.i | b.i) : (a.i ^ b.i));
    }
    const mpz_class& x = big_of(a);
    const mpz_class& y = big_of(b);
    mpz_class& z = fresh();
    if (code == op::bit_and) mpz_and(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
    else if (code == op::bit_or) mpz_ior(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
    else mpz_xor(z.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
    return push_big(z);
  }

  bool copysign(const num& a, const num& b) {
    bool negative = b.k == nk::real    ? std::signbit(b.f)
                    : b.k == nk::small ? b.i < 0
                                       : mpz_sgn(b.z->get_mpz_t()) < 0;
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

  bool binary(op code, const num& a, const num& b) {
    switch (code) {
      case op::add:
      case op::sub:
      case op::mul:
        if (a.is_int() && b.is_int()) return integer_arith(code, a, b);
        return float_arith(code, a, b);
      case op::div: return divide(a, b);
      case op::int_div:
      case op::mod:
      case op::rem:
      case op::floor_div: return integer_division(code, a, b);
      case op::min: return min_max(false, a, b);
      case op::max: return min_max(true, a, b);
      case op::gcd: return gcd(a, b);
      case op::atan2: {
        double y, x;
        if (!to_double(a, y)) return false;
        if (!to_double(b, x)) return false;
        return push_real(std::atan2(y, x));
      }
      case op::pow: return power(a, b);
      case op::shift_right: return shift(false, a, b);
      case op::shift_left: return shift(true, a, b);
      case op::bit_and:
      case op::bit_or:
      case op::bit_xor: return bitwise(code, a, b);
      case op::copysign: return copysign(a, b);
      default: return true;
    }
  }
};

evaluator& machine() {
  thread_local evaluator instance;
  return instance;
}

}  // namespace

result<term> evaluate(term expression, term_arena& arena, random_source& random) {
  return machine().evaluate(expression, arena, random);
}

result<bool> compare_arithmetic(arith_comparison op, term left, term right, term_arena&,
                                random_source& random) {
  return machine().compare(op, left, right, random);
}

}  // namespace prolog
