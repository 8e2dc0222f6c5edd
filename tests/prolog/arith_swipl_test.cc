// A generated corpus of arithmetic expressions evaluated here and by SWI-Prolog: every result must
// have the same type and the same value (floats bit for bit), or both must fail with the same error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "prolog/arith.h"
#include "prolog/reader.h"
#include "services_swipl.h"

namespace prolog {
namespace {

// Functions SWI-Prolog 9.0.4 lacks (log2, max_tagged_integer) and the random ones stay out: they are
// checked in arith_eval_test.cc instead.
const char* const unary_functions[] = {"-",
                                       "+",
                                       "abs",
                                       "sign",
                                       "msb",
                                       "sqrt",
                                       "sin",
                                       "cos",
                                       "tan",
                                       "asin",
                                       "acos",
                                       "atan",
                                       "sinh",
                                       "cosh",
                                       "tanh",
                                       "asinh",
                                       "acosh",
                                       "atanh",
                                       "exp",
                                       "log",
                                       "\\",
                                       "truncate",
                                       "integer",
                                       "round",
                                       "ceiling",
                                       "floor",
                                       "float",
                                       "float_integer_part",
                                       "float_fractional_part"};
// Both operands of these are full generated subexpressions. The names -, + and atan are also in
// the unary table because they exist with one and with two arguments.
const char* const binary_functions[] = {"+",   "-",   "*",     "/",    "//",  "mod", "rem", "div",     "min",
                                        "max", "gcd", "atan2", "atan", "/\\", "\\/", "xor", "copysign"};
// Power and shifts take their right operand from here, so results stay of reasonable size.
const char* const small_operands[] = {"0",  "1",   "2",   "3",    "-1",  "-2",   "-3",  "7",  "64",
                                      "70", "0.5", "2.0", "-0.0", "0.0", "-1.5", "inf", "nan"};
// Many integers sit at the edges of 64-bit arithmetic: 2^63 - 1, -2^63, 2^63, 2^64 and -(2^64 +
// 1). 9007199254740993.0 is 2^53 + 1, which a double cannot hold, so it tests rounding in the
// reader, and 5.0e-324 is the smallest positive double. The atom foo is there to raise a type
// error, and the one-element lists and the string evaluate to character codes.
const char* const leaves[] = {"0",
                              "1",
                              "-1",
                              "2",
                              "3",
                              "-7",
                              "10",
                              "255",
                              "9223372036854775807",
                              "-9223372036854775808",
                              "9223372036854775808",
                              "18446744073709551616",
                              "-18446744073709551617",
                              "123456789012345678901234567890",
                              "-98765432109876543210",
                              "0.0",
                              "-0.0",
                              "1.0",
                              "-1.5",
                              "0.1",
                              "2.5",
                              "-2.5",
                              "3.0",
                              "1.0e308",
                              "1.0e-308",
                              "5.0e-324",
                              "1.0e20",
                              "9007199254740993.0",
                              "-7.25",
                              "pi",
                              "e",
                              "epsilon",
                              "inf",
                              "nan",
                              "[a]",
                              "[0'b]",
                              "foo",
                              "\"c\""};

// A functor name as a quoted atom.
std::string quoted(const char* name) {
  std::string out = "'";
  for (const char* c = name; *c; ++c) out += *c == '\\' ? std::string("\\\\") : std::string(1, *c);
  return out + "'";
}

// The length is deduced from the array type, so adding entries to a table needs no change here.
template <std::size_t N>
const char* pick(random_source& random, const char* const (&items)[N]) {
  return items[random.below(N)];
}

// Canonical notation throughout, so both readers see the same term whatever their operator tables.
std::string generate(random_source& random, int depth) {
  // Depth 0 must give a leaf, which ends the recursion. Above it, one draw in four also stops
  // early, so expressions of the same depth vary in shape.
  if (depth == 0 || random.below(4) == 0) return pick(random, leaves);
  std::uint64_t choice = random.below(10);
  // Of the ten choices, 0 to 3 give a unary function, 4 a power or shift, and 5 to 9 a binary
  // function.
  if (choice < 4) return quoted(pick(random, unary_functions)) + "(" + generate(random, depth - 1) + ")";
  if (choice == 4) {
    // Each later draw happens only if the one before it gave 0, so ** gets about half of these
    // cases, ^ a quarter, and << and >> an eighth each.
    const char* name = random.below(2) ? "**" : random.below(2) ? "^" : random.below(2) ? "<<" : ">>";
    return quoted(name) + "(" + generate(random, depth - 1) + "," + pick(random, small_operands) + ")";
  }
  return quoted(pick(random, binary_functions)) + "(" + generate(random, depth - 1) + "," +
         generate(random, depth - 1) + ")";
}

const char* const script = R"PL(
:- initialization(main, main).
main :- current_prolog_flag(argv, Argv), last(Argv, File),
        open(File, read, S), set_prolog_flag(double_quotes, string), loop(S), close(S).
loop(S) :- read_term(S, T, []), ( T == end_of_file -> true ; run(T), loop(S) ).
run(E) :- catch((X is E, show(X)), error(F, _), show_error(F)), !.
run(_) :- writeln('X').
show(X) :- integer(X), !, format("I ~d~n", [X]).
show(X) :- format(atom(A), "~w", [X]),
        (   sub_atom(A, _, _, 0, 'NaN') -> writeln('F nan')
        ;   A == '1.0Inf' -> writeln('F inf')
        ;   A == '-1.0Inf' -> writeln('F -inf')
        ;   format("F ~17e~n", [X])
        ).
show_error(F) :- F =.. [Name|Args],
        (   Args = [Expected|_], Name \== resource_error -> format("E ~w ~w~n", [Name, Expected])
        ;   format("E ~w~n", [Name])
        ).
)PL";

// The line the script prints for the same outcome.
std::string outcome_line(const result<term>& r) {
  if (!r) {
    const auto& e = r.error();
    // An instantiation error has no argument, and the script leaves out that of a resource error,
    // so both are reduced to the bare name here.
    if (e.kind == error_kind::instantiation || e.kind == error_kind::resource) return "E " + std::string(e.name());
    return "E " + std::string(e.name()) + " " + e.expected;
  }
  term v = *r;
  if (is_integer(v)) return "I " + integer_value(v).get_str();
  double d = v->real;
  // Not-a-number and the infinities get fixed words on both sides, since their printed spelling
  // differs between systems. The sign of a nan is therefore not compared.
  if (std::isnan(d)) return "F nan";
  if (std::isinf(d)) return d > 0 ? "F inf" : "F -inf";
  char buffer[64];
  // Seventeen digits after the point make 18 significant digits, and 17 are enough to tell any two
  // doubles apart, so equal text means equal value. The sign of -0.0 is printed too.
  std::snprintf(buffer, sizeof buffer, "F %.17e", d);
  return buffer;
}

TEST(ArithAgainstSwipl, GeneratedCorpusGivesTheSameResultsAndErrors) {
  // The seed is fixed so that a mismatch can be reproduced. The same source is later passed to
  // evaluate, but no table holds a random function, so its state does not affect the results.
  random_source random(20261215);
  std::vector<std::string> expressions;
  // Depths cycle through 1, 2, 3 and 4, a thousand expressions each.
  for (int k = 0; k < 4000; ++k) expressions.push_back(generate(random, 1 + k % 4));
  std::string input;
  // read_term in the script needs the full stop to end each term; our own reader is later given
  // the text without it.
  for (const auto& e : expressions) input += e + ".\n";
  auto output = arbolex_test::run_swipl(script, input);
  if (!output) GTEST_SKIP() << "swipl not available";

  std::istringstream lines(*output);
  std::string expected;
  int mismatches = 0;
  for (const auto& text : expressions) {
    // Results are paired with expressions by position alone, so a missing line has to end the
    // test: each later expression would be compared with its neighbour's result.
    ASSERT_TRUE(std::getline(lines, expected)) << "swipl stopped before " << text;
    term_arena arena;
    auto read = read_single_term(text, arena);
    ASSERT_EQ(read.status, read_status::term) << text;
    // SWI-Prolog 9.0.4 traps on -9223372036854775808 / -1 (a machine signal, not an arithmetic
    // error); the exact quotient here is 9223372036854775808.
    if (expected.rfind("E signal", 0) == 0) continue;
    std::string got = outcome_line(evaluate(read.value, arena, random));
    // The counter goes up only when the lines differ, because && skips its right side otherwise.
    // All mismatches are counted but only the first 25 are printed, and the final check on the
    // total covers the rest.
    if (got != expected && ++mismatches <= 25)
      ADD_FAILURE() << text << "\n  ours: " << got << "\n  swipl: " << expected;
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace prolog
