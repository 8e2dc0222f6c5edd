// Arithmetic beyond what the SWI-Prolog corpus covers: functions it lacks, random draws, exact mixed
// comparison, error descriptions, oversized results, and the small-integer path allocating nothing.
#include <gtest/gtest.h>

#include <string>

#include "counting_new.h"
#include "prolog/arith.h"
#include "prolog/number_limits.h"
#include "prolog/reader.h"
#include "prolog/writer.h"

namespace prolog {
namespace {

// Parses one term into the caller's arena. The text carries no closing full stop. A failed read is
// recorded with EXPECT, which does not stop the test, so the value is returned either way.
term read(term_arena& arena, const std::string& text) {
  auto r = read_single_term(text, arena);
  EXPECT_EQ(r.status, read_status::term) << text;
  return r.value;
}

// Folds both outcomes into one string, so a table row can expect a value or an error description
// in the same column. Arena and random source are new on each call, so no row depends on the ones
// before it, and the text is built before the arena goes away.
std::string eval_text(const std::string& expression, std::uint64_t seed = 1) {
  term_arena arena;
  random_source random(seed);
  auto v = evaluate(read(arena, expression), arena, random);
  return v ? write_term(*v) : v.error().describe();
}

TEST(ArithEval, FunctionsBeyondTheReference) {
  struct row {
    const char* expression;
    const char* value;
  };
  // Some values worked out: "a" + [b] adds the character codes 97 and 98, giving 195;
  // max_tagged_integer is 2^60 - 1; -1 shifted right stays -1 however large the count, since the
  // sign fills in; and -2^63 divided by -1 is 2^63, one more than a signed 64-bit integer holds.
  const row rows[] = {
      {"log2(8)", "3.0"},
      {"log2(1 << 2000)", "evaluation_error(float_overflow)"},
      {"max_tagged_integer", "1152921504606846975"},
      {"1 is 2", "type_error(evaluable, is/2)"},
      {"foo(1, 2, 3)", "type_error(evaluable, foo/3)"},
      {"\"a\" + [b]", "195"},
      {"\"ab\"", "type_error([], \"ab\")"},
      {"[x, y]", "type_error([], [x,y])"},
      {"[f(x)]", "type_error(character, f(x))"},
      {"2 ** (1 << 70)", "resource_error(memory)"},
      {"1 << (1 << 40)", "resource_error(memory)"},
      // An integer of millions of digits would cost seconds to write and megabytes in every node.
      {"2 ** 60000000", "resource_error(memory)"},
      {"(1 << 1000000) * (1 << 100000)", "resource_error(memory)"},
      {"-1 >> (1 << 70)", "-1"},
      {"-9223372036854775808 / -1", "9223372036854775808"},  // SWI-Prolog 9.0.4 traps here
      {"-9223372036854775808 // -1", "9223372036854775808"},
      {"-9223372036854775808 mod -1", "0"},
      {"random(0)", "domain_error(not_less_than_one, 0)"},
      {"random(2.0)", "type_error(integer, 2.0)"},
  };
  for (const auto& r : rows) EXPECT_EQ(eval_text(r.expression), r.value) << r.expression;
}

// Every result is held to the bound the reader holds literals to: operations that pass it by a bit or
// two are caught after computing, those that would pass it by far before.
TEST(ArithEval, ResultsPastTheIntegerBoundAreResourceErrors) {
  const std::string top = "(1 << " + std::to_string(max_integer_bits - 1) + ")";  // the largest power allowed
  // The order of the terms matters: subtracting 1 before adding the second power keeps each
  // intermediate within the bound, whereas top + top would already be refused. With a bound of 4
  // bits, top is 8 and this is 8 - 1 + 8 = 15.
  const std::string all_ones = "(" + top + " - 1 + " + top + ")";                 // max_integer_bits ones
  struct row {
    std::string expression;
    bool refused;
  };
  const row rows[] = {
      {top + " + " + top, true},
      {top + " - -" + top, true},
      {"-" + top + " - " + top, true},
      {"\\ -" + all_ones + " - 2", false},
      {"\\ " + all_ones, true},
      {top + " << 1", true},
      {top + " * 2", true},
      {"2 ^ " + std::to_string(max_integer_bits), true},
      {"2 ** " + std::to_string(max_integer_bits - 1), false},
      {"truncate(1.0e308) * truncate(1.0e308)", false},
      {"msb(" + all_ones + ")", false},
  };
  for (const auto& r : rows) {
    const std::string value = eval_text(r.expression);
    // The value is cut to 40 characters because an accepted result may have a huge number of
    // digits, which would flood the failure message.
    EXPECT_EQ(value == "resource_error(memory)", r.refused) << r.expression << " = " << value.substr(0, 40);
  }
}

TEST(ArithEval, RandomDrawsStayInRange) {
  term_arena arena;
  random_source random(3);
  term small = read(arena, "random(6)"), big = read(arena, "random(1 << 100)"), unit = read(arena, "random_float");
  bool seen_high_big = false;
  for (int k = 0; k < 200; ++k) {
    auto s = evaluate(small, arena, random);
    ASSERT_TRUE(s.ok());
    EXPECT_GE((*s)->small, 0);
    EXPECT_LT((*s)->small, 6);
    auto b = evaluate(big, arena, random);
    ASSERT_TRUE(b.ok());
    // A draw below 2^100 need not fit the small field read above, so it is compared as a big
    // integer.
    mpz_class v = integer_value(*b);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, mpz_class(1) << 100);
    // Half of the range lies at or above 2^99, so 200 draws that all miss it would mean the high
    // bits are not being filled.
    seen_high_big = seen_high_big || v >= mpz_class(1) << 99;
    auto u = evaluate(unit, arena, random);
    ASSERT_TRUE(u.ok());
    EXPECT_GT((*u)->real, 0.0);
    EXPECT_LT((*u)->real, 1.0);
  }
  EXPECT_TRUE(seen_high_big);
}

TEST(ArithEval, MixedComparisonIsExact) {
  struct row {
    const char* left;
    arith_comparison op;
    const char* right;
    bool holds;
  };
  using c = arith_comparison;
  // Converting the integer to a double first would break several rows: 2^53 + 1 would round to
  // 2^53 and look equal to 2.0^53, and 9223372036854775807.0 reads as 2^63, one above the integer
  // beside it. With nan, only not_equal holds.
  const row rows[] = {
      {"2^53 + 1", c::greater, "2.0^53", true},
      {"2^53 + 1", c::not_equal, "2.0^53", true},
      {"9223372036854775807", c::less, "9223372036854775807.0", true},
      {"-9223372036854775808", c::equal, "-9223372036854775808.0", true},
      {"1 << 1100", c::less, "inf", true},
      {"-(1 << 1100)", c::greater, "-inf", true},
      {"1", c::equal, "1.0", true},
      {"nan", c::equal, "nan", false},
      {"nan", c::not_equal, "1", true},
      {"nan", c::less_equal, "inf", false},
      {"3", c::greater_equal, "2.9999999999999996", true},
  };
  for (const auto& r : rows) {
    term_arena arena;
    random_source random(1);
    auto got = compare_arithmetic(r.op, read(arena, r.left), read(arena, r.right), arena, random);
    ASSERT_TRUE(got.ok()) << r.left << " " << r.right;
    EXPECT_EQ(*got, r.holds) << r.left << " vs " << r.right;
  }
  term_arena arena;
  random_source random(1);
  // Neither side can be evaluated: a is not a function and X is unbound. The error that comes back
  // therefore shows which side was evaluated first.
  auto error = compare_arithmetic(c::less, read(arena, "1 + a"), read(arena, "X"), arena, random);
  ASSERT_FALSE(error.ok());
  EXPECT_EQ(error.error().describe(), "type_error(evaluable, a/0)");  // the left side goes first
}

TEST(ArithEval, SmallIntegerExpressionsAllocateNothing) {
  term_arena arena;
  random_source random(1);
  // Adds up as 37 // 2 = 18, 4 mod 5 = 4, minus 8, 1024 \/ 1023 = 2047 and gcd 6, in total 2067.
  // The loop below spells out the same sum, and the right side is 99, so greater holds.
  term expression =
      read(arena, "(7 * 6 - 5) // 2 + max(3, 4) mod 5 - abs(-8) + ((1 << 10) \\/ 1023) + gcd(12, 18)");
  term right = read(arena, "10 * 10 - 1");
  ASSERT_TRUE(evaluate(expression, arena, random).ok());  // warms up the machine and the arena block
  ASSERT_TRUE(compare_arithmetic(arith_comparison::greater, expression, right, arena, random).ok());
  // Both counters are read after parsing and the warm-up, so only the loop is measured.
  std::size_t before = counting_new::allocations();
  std::size_t arena_before = arena.bytes_used();
  for (int k = 0; k < 1000; ++k) {
    auto v = evaluate(expression, arena, random);
    ASSERT_TRUE(v.ok());
    ASSERT_EQ((*v)->small, 18 + 4 - 8 + 2047 + 6);
    ASSERT_TRUE(*compare_arithmetic(arith_comparison::greater, expression, right, arena, random));
  }
  EXPECT_EQ(counting_new::allocations() - before, 0u);
  // Each round allows for one 16-byte cell, yet it also runs a comparison that evaluates both
  // expressions, so the comparison itself must leave nothing in the arena.
  EXPECT_LE(arena.bytes_used() - arena_before, 1000u * 16u);  // the result cell, nothing more
}

}  // namespace
}  // namespace prolog
