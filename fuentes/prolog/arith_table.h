// The evaluable functors: each name and arity the arithmetic knows, as an operation code, found with
// one array access per expression node.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace prolog::arithmetic {

enum class op : std::uint8_t {
  none,
  // nullary
  pi,
  e,
  inf,
  nan,
  epsilon,
  max_tagged_integer,
  random_float,
  // unary
  neg,
  plus1,
  abs,
  sign,
  msb,
  sqrt,
  sin,
  cos,
  tan,
  asin,
  acos,
  atan,
  sinh,
  cosh,
  tanh,
  asinh,
  acosh,
  atanh,
  exp,
  log,
  log2,
  bit_not,
  truncate,
  integer,
  round,
  ceiling,
  floor,
  to_float,
  float_integer_part,
  float_fractional_part,
  random,
  // binary (add, sub and mul first: the inline small-integer path tests their range)
  add,
  sub,
  mul,
  div,
  int_div,
  mod,
  rem,
  floor_div,
  min,
  max,
  gcd,
  atan2,
  pow,
  shift_right,
  shift_left,
  bit_and,
  bit_or,
  bit_xor,
  copysign,
};

// Evaluable functors indexed by atom id, then arity: one array access per node.
class op_index {
 public:
  op_index();
  op find(std::uint32_t name, std::uint32_t arity) const {
    if (name >= by_atom_.size() || arity > 2) return op::none;
    return by_atom_[name][arity];
  }

 private:
  std::vector<std::array<op, 3>> by_atom_;
};

// The one index, made on first use.
const op_index& ops();

}  // namespace prolog::arithmetic
