// Evaluation: the expression walked with an explicit work stack, each functor applied to the values
// of its arguments, and the entry points of arith.h.
#include "prolog/arith.h"

#include <cmath>
#include <numbers>

#include "prolog/arith_machine.h"
#include "prolog/writer.h"

namespace prolog::arithmetic {
namespace {

// Big-integer slots kept from one evaluation to the next.
constexpr std::size_t kept_pool_slots = 256;
// SWI-Prolog's tagged-integer bound on 64-bit machines.
constexpr std::int64_t max_tagged = (std::int64_t{1} << 60) - 1;

// Unicode code point of a one-character UTF-8 text, or -1.
std::int64_t single_code(std::string_view s) {
  if (s.empty()) return -1;
  auto b0 = static_cast<unsigned char>(s[0]);
  // The high bits of the first byte give the sequence length; 0 marks a byte that cannot start a
  // character. The size test then refuses longer texts as well as cut ones.
  std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
  if (len == 0 || s.size() != len) return -1;
  // The mask drops the length bits of the first byte, and each later byte adds six bits. For the
  // bytes C3 A9, 0xC3 & 0x1f is 3, and (3 << 6) | 0x29 is 233.
  std::int64_t code = len == 1 ? b0 : b0 & (0x7f >> len);
  for (std::size_t k = 1; k < len; ++k) code = (code << 6) | (static_cast<unsigned char>(s[k]) & 0x3f);
  return code;
}

}  // namespace

std::string text_of(const num& v) {
  switch (v.k) {
    case nk::small: return std::to_string(v.i);
    case nk::big: return v.z->get_str();
    case nk::real: return format_float(v.f);
  }
  return {};
}

// A number is returned as the same term, without a walk or a new term. Other expressions go
// through `run`, whose value is then made into a term of the matching kind in `arena`.
result<term> evaluator::evaluate(term expression, term_arena& arena, random_source& random) {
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

// The left side is evaluated first, so its error wins when both sides fail. The second `run`
// clears the value stack, but the left value has already been returned by then; only its pool slot
// still has to survive.
result<bool> evaluator::compare(arith_comparison cmp, term left, term right, random_source& random) {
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

// Tasks are of two kinds: evaluate a term, or apply its functor to values already stacked. For
// 2*(3+4), the sum is handled first: 4 and 3 are stacked and + leaves 7; then 2 goes on top and *
// takes 2 and 7, giving 14.
result<num> evaluator::run(term expression, random_source& random, bool reset_pool) {
  random_ = &random;
  if (reset_pool) {
    // From here on the slots are handed out again, so a big integer left in the pool by an earlier
    // run must no longer be in use.
    pool_used_ = 0;
    // A long expression over big integers may have filled many slots: keep only a few between calls.
    if (pool_.size() > kept_pool_slots) pool_.resize(kept_pool_slots);
  }
  // Cleared at the start because an error returns in the middle of the walk and leaves tasks and
  // values behind.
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
        // The scan stops at the first argument that is not a number. A number to its left has to
        // wait as a task, or its value would end up below one that belongs under it.
        for (; n > 0 && is_number(args[n - 1]); --n) values_.push_back(number_of(args[n - 1]));
        // Pushed first to last, so the last remaining argument is popped and evaluated first.
        for (std::size_t k = 0; k < n; ++k) todo_.push_back({args[k], false});
        break;
      }
    }
  }
  return values_.back();
}

// Only a list of exactly one element has a value: a code from 0 to 0x10ffff stands for itself, and
// a one-character atom gives its code, so [a] is 97. A longer list is a type error.
result<std::int64_t> evaluator::character_code(term list) {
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

// False means that `error_` holds the reason, which `run` returns. A name and arity missing from
// the table, such as foo/2, is reported as not evaluable.
bool evaluator::apply(term t) {
  std::uint32_t arity = is_atom(t) ? 0 : t->arity;
  op code = ops_.find(t->name, arity);
  if (code == op::none) {
    return fail(type_error("evaluable", quoted_atom(name_of(t).name()) + "/" + std::to_string(arity)));
  }
  if (arity == 0) return nullary(code);
  // Arguments were evaluated from the last to the first, so the first one is on top. It is copied
  // before the pop removes it.
  num a = values_.back();
  values_.pop_back();
  if (arity == 1) return unary(code, a);
  num b = values_.back();
  values_.pop_back();
  // The range test needs add, sub and mul to be neighbours in `op`, in an order that starts with
  // add and ends with mul. An overflowing result is dropped and `binary` computes it again with
  // big integers.
  if (a.k == nk::small && b.k == nk::small && code >= op::add && code <= op::mul) {  // the common case
    std::int64_t r;
    bool overflow = code == op::add   ? __builtin_add_overflow(a.i, b.i, &r)
                    : code == op::sub ? __builtin_sub_overflow(a.i, b.i, &r)
                                      : __builtin_mul_overflow(a.i, b.i, &r);
    if (!overflow) return push_small(r);
  }
  return binary(code, a, b);
}

// Infinity and NaN are pushed directly because `push_real` would refuse them as an overflow or an
// undefined result.
bool evaluator::nullary(op code) {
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

bool evaluator::binary(op code, const num& a, const num& b) {
  switch (code) {
    case op::add:
    case op::sub:
    case op::mul:
      // Two integers stay exact at any size; a single float operand moves the whole operation to
      // floats.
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
    // The first argument is y and the second x. An integer too large for a float fails in
    // `to_double`.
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

// One evaluator per thread, so its stacks and pool are reused between calls without locking. An
// evaluation must not start another on the same thread, since `run` clears the stacks they would
// share.
evaluator& machine() {
  thread_local evaluator instance;
  return instance;
}

}  // namespace prolog::arithmetic

namespace prolog {

result<term> evaluate(term expression, term_arena& arena, random_source& random) {
  return arithmetic::machine().evaluate(expression, arena, random);
}

result<bool> compare_arithmetic(arith_comparison op, term left, term right, term_arena&, random_source& random) {
  return arithmetic::machine().compare(op, left, right, random);
}

}  // namespace prolog
