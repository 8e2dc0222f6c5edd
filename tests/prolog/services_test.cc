// Term services on the shapes that break naive code: a list of a million elements and a term nested a
// hundred thousand deep (no recursion may follow them), the variant test and its hash, and the
// random source.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "prolog/arith.h"
#include "prolog/order.h"
#include "prolog/random.h"
#include "prolog/reader.h"
#include "prolog/type_tests.h"
#include "prolog/univ.h"
#include "prolog/variant.h"

namespace prolog {
namespace {

constexpr std::size_t long_length = 1'000'000;
constexpr std::size_t deep_depth = 100'000;

term long_list(term_arena& arena, term last) {
  std::vector<term> items;
  for (std::size_t k = 0; k + 1 < long_length; ++k)
    items.push_back(arena.integer(static_cast<std::int64_t>(k % 97)));
  items.push_back(last);
  return arena.list(items);
}

// f(f(...f(leaf)...)), `depth` levels.
term nested(term_arena& arena, const char* name, term leaf, std::size_t depth = deep_depth) {
  atom f = atom::intern(name);
  for (std::size_t k = 0; k < depth; ++k) leaf = arena.compound(f, {leaf});
  return leaf;
}

TEST(ServicesDeep, LongListsAreComparedHashedAndTakenApartWithoutRecursion) {
  term_arena arena;
  term x = arena.variable(), y = arena.variable();
  term a = long_list(arena, x), b = long_list(arena, y), c = long_list(arena, arena.integer(1000));
  EXPECT_FALSE(identical(a, b));
  EXPECT_TRUE(identical(c, long_list(arena, arena.integer(1000))));
  EXPECT_LT(compare_standard(a, c), 0);  // a variable sorts before a number
  EXPECT_TRUE(is_variant(a, b));
  EXPECT_EQ(variant_hash(a), variant_hash(b));
  EXPECT_NE(variant_hash(a), variant_hash(c));
  EXPECT_FALSE(is_ground(a));
  EXPECT_TRUE(is_ground(c));

  term with_name = arena.compound(atoms::dot, {atom_term(atom::intern("f")), c});
  auto built = univ_compose(with_name, arena);
  ASSERT_TRUE(built.ok());
  EXPECT_EQ((*built)->arity, long_length);
  EXPECT_TRUE(identical(univ_decompose(*built, arena), with_name));

  term open_end = arena.list(std::vector<term>(long_length, atom_term(atom::intern("a"))), x);
  auto partial = univ_compose(arena.compound(atoms::dot, {atom_term(atom::intern("f")), open_end}), arena);
  ASSERT_FALSE(partial.ok());
  EXPECT_EQ(partial.error().kind, error_kind::instantiation);
}

TEST(ServicesDeep, DeepTermsAreComparedHashedAndEvaluatedWithoutRecursion) {
  term_arena arena;
  term x = arena.variable(), y = arena.variable();
  term a = nested(arena, "f", x), b = nested(arena, "f", y), g = nested(arena, "f", atom_term(atom::intern("z")));
  EXPECT_TRUE(is_variant(a, b));
  EXPECT_FALSE(is_variant(a, g));
  EXPECT_EQ(variant_hash(a), variant_hash(b));
  EXPECT_TRUE(identical(g, nested(arena, "f", atom_term(atom::intern("z")))));
  EXPECT_LT(compare_standard(a, g), 0);
  EXPECT_FALSE(is_ground(a));
  EXPECT_EQ(*type_test("callable", a), true);

  random_source random(1);
  term one = arena.integer(1);
  term right_nested = one, left_nested = one;
  for (std::size_t k = 0; k < deep_depth; ++k) {
    right_nested = arena.compound(atom::intern("+"), {one, right_nested});
    left_nested = arena.compound(atom::intern("+"), {left_nested, one});
  }
  for (term e : {right_nested, left_nested}) {
    auto v = evaluate(e, arena, random);
    ASSERT_TRUE(v.ok());
    EXPECT_EQ((*v)->small, static_cast<std::int64_t>(deep_depth + 1));
  }
  auto bad = evaluate(nested(arena, "-", x), arena, random);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().kind, error_kind::instantiation);
}

TEST(ServicesVariant, RenamingMustBeOneToOne) {
  struct row {
    const char* pair;  // p(A, B): is A a variant of B?
    bool variant;
  };
  const row rows[] = {
      {"p(f(X,Y), f(A,B))", true},
      {"p(f(X,X), f(A,B))", false},
      {"p(f(X,Y), f(A,A))", false},
      {"p(f(X,Y), f(Y,X))", true},
      {"p([X,Y,X], [A,B,A])", true},
      {"p([X,Y,X], [A,B,B])", false},
      {"p(g(1.0), g(1))", false},
      {"p(-0.0, 0.0)", false},
      {"p(f(X,a), f(Y,b))", false},
      {"p(\"ab\", \"ab\")", true},
      {"p(X, a)", false},
      {"p(123456789012345678901234567890, 123456789012345678901234567890)", true},
  };
  for (const auto& r : rows) {
    term_arena arena;
    auto read = read_single_term(r.pair, arena);
    ASSERT_EQ(read.status, read_status::term) << r.pair;
    term a = read.value->arg(0), b = read.value->arg(1);
    EXPECT_EQ(is_variant(a, b), r.variant) << r.pair;
    EXPECT_EQ(is_variant(b, a), r.variant) << r.pair;
    if (r.variant) {
      EXPECT_EQ(variant_hash(a), variant_hash(b)) << r.pair;
    }
  }
}

TEST(ServicesVariant, HashSeparatesGoalListsThatDifferOnlyInSharing) {
  // The loop test hashes goal lists; lists that differ only in which variables they share, or in one
  // number, must hash apart, and variants alike.
  term_arena arena;
  std::vector<term> vars;
  for (int k = 0; k < 4; ++k) vars.push_back(arena.variable());
  atom p = atom::intern("p"), q = atom::intern("q");
  std::vector<term> classes;  // one representative per variant class
  std::set<std::uint64_t> hashes;
  for (int n = 0; n < 300; ++n)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        term goals[] = {arena.compound(p, {vars[0], arena.integer(n)}), arena.compound(q, {vars[i], vars[j]})};
        term list = arena.list(goals);
        hashes.insert(variant_hash(list));
        bool known = false;
        for (term c : classes) known = known || is_variant(c, list);
        if (!known) classes.push_back(list);
      }
  EXPECT_EQ(classes.size(), 300u * 5u);  // (0,0) (0,x) (x,0) (x,x) (x,y) with x, y not 0
  EXPECT_EQ(hashes.size(), classes.size());
}

TEST(ServicesRandom, DrawsAreSeededInRangeAndEven) {
  random_source a(42), b(42), c(43);
  std::vector<std::uint64_t> first, second;
  for (int k = 0; k < 5; ++k) {
    first.push_back(a.next());
    second.push_back(b.next());
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first[0], c.next());

  random_source r(7);
  EXPECT_EQ(r.below(1), 0u);
  std::vector<int> counts(10);
  constexpr int draws = 100'000;
  for (int k = 0; k < draws; ++k) ++counts[r.below(10)];
  double chi2 = 0;
  for (int n : counts) chi2 += (n - draws / 10.0) * (n - draws / 10.0) / (draws / 10.0);
  EXPECT_LT(chi2, 30.0);  // 9 degrees of freedom: 30 is far in the tail

  // A bound just above 2^63 rejects almost half of the raw draws; results must still stay below it
  // and fall in both halves.
  const std::uint64_t bound = (std::uint64_t{1} << 63) + 12345;
  int low = 0;
  for (int k = 0; k < 10'000; ++k) {
    std::uint64_t v = r.below(bound);
    ASSERT_LT(v, bound);
    low += v < bound / 2;
  }
  EXPECT_GT(low, 4'500);
  EXPECT_LT(low, 5'500);
  for (int k = 0; k < 1000; ++k) {
    double u = r.unit();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

}  // namespace
}  // namespace prolog
