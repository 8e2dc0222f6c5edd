// Generated terms checked against SWI-Prolog: the standard order (msort of mixed lists), the variant
// test, the type tests and =.. taking terms apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "prolog/order.h"
#include "prolog/random.h"
#include "prolog/reader.h"
#include "prolog/type_tests.h"
#include "prolog/univ.h"
#include "prolog/variant.h"
#include "services_swipl.h"

namespace prolog {
namespace {

// Compares four services with swipl in one batch: generated terms are wrapped as sort, variant,
// types or univ goals, written to one input file, and answered by the script in a single swipl
// run. The same goal texts are then read by our reader and answered again. The input vector ties
// the two sides together: output line k answers goal k, so a run clause must print exactly one
// line. The functor of a goal picks the clause in the script and the branch in the test, so both
// change together.
const char* const atomic_leaves[] = {"0",
                                     "1",
                                     "-1",
                                     "2",
                                     "7",
                                     "-7",
                                     "9223372036854775807",
                                     "-9223372036854775808",
                                     "9223372036854775808",
                                     "123456789012345678901234567890",
                                     "-123456789012345678901234567890",
                                     "0.0",
                                     "-0.0",
                                     "1.0",
                                     "2.0",
                                     "-1.0",
                                     "1.5",
                                     "-7.25",
                                     "1.0e20",
                                     "9007199254740993.0",
                                     "9007199254740993",
                                     "''",
                                     "a",
                                     "b",
                                     "'A'",
                                     "'Z'",
                                     "ab",
                                     "'a b'",
                                     "'[]'",
                                     "'\xc3\xa9'",
                                     "'\xe2\x82\xac'",
                                     "zz",
                                     "'.'",
                                     "\"\"",
                                     "\"a\"",
                                     "\"ab\"",
                                     "\"b\"",
                                     "\"\xc3\xa9\""};
const char* const functors[] = {"f", "g", "a", "'.'", "'-'", "zz", "'A'"};

// Terms in canonical notation; `vars` names the variables that may appear (none when empty).
std::string generate(random_source& random, int depth, const std::vector<std::string>& vars) {
  // One roll decides the shape. With variables, 0 and 1 give a variable, 2 to 5 a leaf and 6 to 9
  // a compound; with none, 0 to 5 all give a leaf.
  std::uint64_t roll = random.below(10);
  if (!vars.empty() && roll < 2) return vars[random.below(vars.size())];
  if (depth == 0 || roll < 6) return atomic_leaves[random.below(std::size(atomic_leaves))];
  std::string text = functors[random.below(std::size(functors))];
  // One to three arguments, never zero, so the parentheses are never empty.
  std::uint64_t arity = 1 + random.below(3);
  text += '(';
  for (std::uint64_t k = 0; k < arity; ++k) {
    if (k) text += ',';
    // The depth falls by one per level, and depth 0 stops at a leaf or a variable; a start at 2
    // nests at most two compounds.
    text += generate(random, depth - 1, vars);
  }
  return text + ')';
}

// The same term text with variables renamed through `rename` (index of the old name -> new name).
std::string rename_vars(std::string text, const std::vector<std::string>& from,
                        const std::vector<std::string>& to) {
  // A single pass from left to right, and replaced text is not scanned again, so swapped names
  // cannot be renamed twice. Matching is purely textual: a leaf or functor containing A1 would be
  // rewritten too, and A1 would also match the start of A10.
  std::string out;
  for (std::size_t k = 0; k < text.size();) {
    bool replaced = false;
    for (std::size_t v = 0; v < from.size() && !replaced; ++v) {
      if (text.compare(k, from[v].size(), from[v]) == 0) {
        out += to[v];
        k += from[v].size();
        replaced = true;
      }
    }
    if (!replaced) out += text[k++];
  }
  return out;
}

// Sorting E-I pairs settles ties by position, so [b,a,a] prints 2 3 1. The double_quotes flag must
// be set before the first read_term, because --traditional would otherwise read "ab" as a list of
// codes.
const char* const script = R"PL(
:- initialization(main, main).
main :- current_prolog_flag(argv, Argv), last(Argv, File), set_prolog_flag(double_quotes, string),
        open(File, read, S), loop(S), close(S).
loop(S) :- read_term(S, T, []), ( T == end_of_file -> true ; run(T), loop(S) ).
run(sort(L)) :- findall(E-I, nth1(I, L, E), Ps), msort(Ps, Sorted), pairs_values(Sorted, Is),
        atomic_list_concat(Is, ' ', A), writeln(A).
run(variant(A, B)) :- ( A =@= B -> writeln(true) ; writeln(false) ).
run(types(T)) :- findall(C, ( member(P, [var, nonvar, integer, float, number, atom, string, atomic,
                                         compound, callable, ground]),
                              ( call(P, T) -> C = 1 ; C = 0 ) ), Cs),
        atomic_list_concat(Cs, A), writeln(A).
run(univ(T)) :- T =.. L, writeq(L), nl.
)PL";

// Same names in the same order as the list in the script's types clause, since the digits are
// compared by position: the atom a gives 01000101011.
const char* const type_names[] = {"var",    "nonvar", "integer",  "float",    "number", "atom",
                                  "string", "atomic", "compound", "callable", "ground"};

TEST(ServicesAgainstSwipl, OrderVariantTypeTestsAndUnivAgree) {
  random_source random(8);
  std::vector<std::string> input;
  for (int k = 0; k < 150; ++k) {
    std::string list = "[";
    // No variables here: the standard order between distinct variables depends on the
    // implementation and could not be compared across systems.
    for (int e = 0; e < 30; ++e) list += (e ? "," : "") + generate(random, 2, {});
    input.push_back("sort(" + list + "])");
  }
  const std::vector<std::string> left_vars = {"A1", "A2", "A3"};
  for (int k = 0; k < 400; ++k) {
    std::string a = generate(random, 3, left_vars);
    std::vector<std::string> to = {"B1", "B2", "B3"};
    // The two indexes may coincide, and then nothing changes. Otherwise two names become one: with
    // B2, B2, B3 the term f(A1,A2) turns into f(B2,B2), which is no variant.
    if (k % 3 == 1) to[random.below(3)] = to[random.below(3)];  // maybe two variables merged
    // A swap stays one-to-one, so a renamed copy is still a variant.
    if (k % 3 == 2) std::swap(to[0], to[1 + random.below(2)]);
    // When k is 6, 13, 20 and so on, the right side is a freshly generated term. It is renamed as
    // well, so the two sides share no variable.
    std::string b = rename_vars(k % 7 == 6 ? generate(random, 3, left_vars) : a, left_vars, to);
    input.push_back("variant(" + a + "," + b + ")");
  }
  for (int k = 0; k < 200; ++k) input.push_back("types(" + generate(random, 2, left_vars) + ")");
  for (int k = 0; k < 200; ++k) {
    std::string t = generate(random, 2, left_vars);
    // A bare variable is recognised by its text, which works while the names have two characters
    // and no leaf or functor starts with an unquoted A. An unbound argument would raise an error
    // in swipl and end the run for the whole batch.
    if (t[0] == 'A' && t.size() == 2) t = "x";  // =.. needs a non-variable
    input.push_back("univ(" + t + ")");
  }
  std::string text;
  // The script's read_term needs the full stop; read_single_term below gets the goal without it.
  for (const auto& line : input) text += line + ".\n";
  auto output = arbolex_test::run_swipl(script, text);
  if (!output) GTEST_SKIP() << "swipl not available";

  std::istringstream lines(*output);
  int failures = 0;
  for (const auto& line : input) {
    std::string expected;
    // Stops at once, since after a missing line no later answer could be matched to its goal.
    ASSERT_TRUE(std::getline(lines, expected)) << "swipl stopped before " << line;
    term_arena arena;
    auto read = read_single_term(line, arena);
    ASSERT_EQ(read.status, read_status::term) << line;
    term q = read.value;
    std::string got;
    std::string_view what = name_of(q).name();
    if (what == "sort") {
      std::vector<term> items;
      for (term l = q->arg(0); is_list_cell(l); l = l->arg(1)) items.push_back(l->arg(0));
      std::vector<std::size_t> order(items.size());
      std::iota(order.begin(), order.end(), 0);
      // Stable, so elements that compare equal keep their input order, as the index in the
      // script's pairs makes them do.
      std::stable_sort(order.begin(), order.end(),
                       [&](std::size_t x, std::size_t y) { return compare_standard(items[x], items[y]) < 0; });
      // Positions are printed from 1, as nth1 counts them.
      for (std::size_t k = 0; k < order.size(); ++k) got += (k ? " " : "") + std::to_string(order[k] + 1);
    } else if (what == "variant") {
      got = is_variant(q->arg(0), q->arg(1)) ? "true" : "false";
      // Checked in one direction: variants must hash alike, while terms that are not variants may
      // share a hash.
      EXPECT_TRUE(!is_variant(q->arg(0), q->arg(1)) || variant_hash(q->arg(0)) == variant_hash(q->arg(1))) << line;
    } else if (what == "types") {
      for (const char* name : type_names) got += *type_test(name, q->arg(0)) ? '1' : '0';
      // swipl runs --traditional here, where [] is an atom; the type tests read it as SWI-Prolog 7
      // does, a reserved symbol that is atomic but neither an atom nor callable.
      if (is_nil(q->arg(0))) expected = "01000001001";
    } else {
      // Variable names in swipl's output are its own, so its list is read back and compared as a
      // variant. For f(A1,A1) the two arguments must still be the same variable.
      auto theirs = read_single_term(expected, arena);
      ASSERT_EQ(theirs.status, read_status::term) << expected;
      got = expected;
      if (!is_variant(univ_decompose(q->arg(0), arena), theirs.value)) got = "(differs)";
    }
    // Counts all differences but prints the first 20.
    if (got != expected && ++failures <= 20)
      ADD_FAILURE() << line << "\n  ours:  " << got << "\n  swipl: " << expected;
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace prolog
