/*
 * Turns a constant list of evaluable functors into the lookup used for each expression node. The
 * constructor interns every listed name and stores its operation code under the atom's id and
 * arity, so that finding a code later compares no strings. The index is built by the first call of
 * ops() and only read afterwards. Names may share a code, as inf and infinite or ** and ^ do, and
 * whatever applies the code cannot tell them apart.
 */
#include "prolog/arith_table.h"

#include "prolog/atom.h"

namespace prolog::arithmetic {
namespace {

struct op_entry {
  const char* name;
  int arity;
  op code;
};

constexpr op_entry op_table[] = {
    {"pi", 0, op::pi},
    {"e", 0, op::e},
    {"inf", 0, op::inf},
    {"infinite", 0, op::inf},
    {"nan", 0, op::nan},
    {"epsilon", 0, op::epsilon},
    {"max_tagged_integer", 0, op::max_tagged_integer},
    {"random_float", 0, op::random_float},
    {"-", 1, op::neg},
    {"+", 1, op::plus1},
    {"abs", 1, op::abs},
    {"sign", 1, op::sign},
    {"msb", 1, op::msb},
    {"sqrt", 1, op::sqrt},
    {"sin", 1, op::sin},
    {"cos", 1, op::cos},
    {"tan", 1, op::tan},
    {"asin", 1, op::asin},
    {"acos", 1, op::acos},
    {"atan", 1, op::atan},
    {"sinh", 1, op::sinh},
    {"cosh", 1, op::cosh},
    {"tanh", 1, op::tanh},
    {"asinh", 1, op::asinh},
    {"acosh", 1, op::acosh},
    {"atanh", 1, op::atanh},
    {"exp", 1, op::exp},
    {"log", 1, op::log},
    {"log2", 1, op::log2},
    {"\\", 1, op::bit_not},
    {"truncate", 1, op::truncate},
    {"integer", 1, op::integer},
    {"round", 1, op::round},
    {"ceiling", 1, op::ceiling},
    {"floor", 1, op::floor},
    {"float", 1, op::to_float},
    {"float_integer_part", 1, op::float_integer_part},
    {"float_fractional_part", 1, op::float_fractional_part},
    {"random", 1, op::random},
    {"+", 2, op::add},
    {"-", 2, op::sub},
    {"*", 2, op::mul},
    {"/", 2, op::div},
    {"//", 2, op::int_div},
    {"mod", 2, op::mod},
    {"rem", 2, op::rem},
    {"div", 2, op::floor_div},
    {"min", 2, op::min},
    {"max", 2, op::max},
    {"gcd", 2, op::gcd},
    {"atan2", 2, op::atan2},
    {"atan", 2, op::atan2},
    {"**", 2, op::pow},
    {"^", 2, op::pow},
    {">>", 2, op::shift_right},
    {"<<", 2, op::shift_left},
    {"/\\", 2, op::bit_and},
    {"\\/", 2, op::bit_or},
    {"xor", 2, op::bit_xor},
    {"copysign", 2, op::copysign},
};

}  // namespace

op_index::op_index() {
  for (const auto& entry : op_table) {
    std::uint32_t id = atom::intern(entry.name).id();
    // Rows added here are zero-filled, which is op::none, so atoms that merely lie between two
    // functors stay unknown. A name listed with two arities, such as - with 1 and 2, fills two
    // columns of one row.
    if (id >= by_atom_.size()) by_atom_.resize(id + 1);
    by_atom_[id][entry.arity] = entry.code;
  }
}

const op_index& ops() {
  static const op_index index;
  return index;
}

}  // namespace prolog::arithmetic
