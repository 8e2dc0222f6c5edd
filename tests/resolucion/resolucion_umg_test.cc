/*
 * Checks unification of two terms by running umg and umg_literal on the same input and requiring
 * the same answer from both. Fixed cases compare the substitution as text, and a seeded random run
 * compares bindings pair by pair. Very deep terms and long lists go through umg alone, and
 * par_discordancia is tested directly. Terms and bindings are built in an arena local to the test
 * or helper, so results are examined before it goes out of scope.
 */
#include <gtest/gtest.h>

#include "prolog/order.h"
#include "prolog/random.h"
#include "prolog/reader.h"
#include "prolog/writer.h"
#include "resolucion/naming.h"
#include "resolucion/umg.h"

namespace resolucion {
namespace {

using prolog::term;

// Unifies the two arguments of `pair_text` (one term, so that they share variables) and shows the
// result as a substitution text, or "no".
std::string unify_text(const std::string& pair_text, bool literal = false) {
  prolog::term_arena arena;
  auto read = prolog::read_single_term(pair_text, arena);
  // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
  // returning void.
  EXPECT_EQ(read.status, prolog::read_status::term) << pair_text;
  term t = read.value;
  auto sigma = literal ? umg_literal(t->arg(0), t->arg(1), arena) : umg(t->arg(0), t->arg(1), arena);
  if (!sigma) return "no";
  return a_sustitucion(*sigma, read.names);
}

TEST(Umg, PairsInEliminationOrder) {
  // The expected texts fix the order of the pairs as well as their values. For f(X, Y) and f(Y,
  // a), X/Y is found first; Y/a then rewrites the earlier value, giving {X/a,Y/a}.
  const std::pair<const char*, const char*> cases[] = {
      {"u(a, a)", "{}"},
      {"u(X, X)", "{}"},
      {"u(f(X, b), f(X, b))", "{}"},
      {"u(f(X, b), f(a, Y))", "{X/a,Y/b}"},
      {"u(X, Y)", "{X/Y}"},
      {"u(Y, X)", "{Y/X}"},
      {"u(f(X, Y), f(Y, a))", "{X/a,Y/a}"},
      {"u(f(g(X), X), f(Y, a))", "{Y/g(a),X/a}"},
      {"u(f(g(X, b), Y), f(g(a, Z), c))", "{X/a,Z/b,Y/c}"},
      {"u(a, X)", "{X/a}"},
      {"u(f(X), Y)", "{Y/f(X)}"},
      {"u(p(X, X), p(Y, f(Y)))", "no"},
      {"u(X, f(X))", "no"},
      {"u(f(a, X), f(b, c))", "no"},
      {"u(f(X), g(X))", "no"},
      {"u(f(X), f(X, Y))", "no"},
      {"u(a, f(a))", "no"},
      {"u(1, 1.0)", "no"},
      {"u([X, Y | T], [1, 2, 3])", "{X/1,Y/2,T/[3]}"},
  };
  for (auto [pair, expected] : cases) {
    EXPECT_EQ(unify_text(pair), expected) << pair;
    EXPECT_EQ(unify_text(pair, true), expected) << pair << " (step by step)";
  }
}

TEST(Umg, DisagreementPairSkipsClashes) {
  prolog::term_arena arena;
  auto read = prolog::read_single_term("u(f(a, g(X), b), f(c, g(d), Y))", arena);
  // The clash of a and c is passed over, the search descends into g(X) and g(d), and it stops
  // there, before b and Y.
  auto pair = par_discordancia(read.value->arg(0), read.value->arg(1));
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->var, read.names[0].var);  // X, past the clash of a and c
  EXPECT_EQ(prolog::write_term(pair->value), "d");
}

// Random terms over few variables and symbols, so that sharing, clashes, arity mismatches and
// occurs-check failures all happen often.
class term_generator {
 public:
  term_generator(prolog::term_arena& arena, std::uint64_t seed) : arena_(arena), random_(seed) {
    for (int i = 0; i < 4; ++i) vars_.push_back(arena.variable());
  }

  term make(int depth) {
    // At depth 0 only picks 0 to 4 remain, all of them leaves, which ends the recursion. Above
    // that, 5 to 7 build a compound.
    auto pick = random_.below(depth > 0 ? 8 : 5);
    switch (pick) {
      case 0:
      case 1: return vars_[random_.below(vars_.size())];
      case 2: return prolog::atom_term(random_.below(2) ? prolog::atom::intern("a") : prolog::atom::intern("b"));
      case 3: return arena_.integer(1);
      // One time in four this is 1.0, which must clash with the integer 1 of case 3.
      case 4: return random_.below(4) ? vars_[random_.below(vars_.size())] : arena_.floating(1.0);
      default: {
        std::size_t arity = 1 + random_.below(3);
        std::vector<term> args;
        for (std::size_t i = 0; i < arity; ++i) args.push_back(make(depth - 1));
        return arena_.compound(prolog::atom::intern(random_.below(3) ? "f" : "g"), args);
      }
    }
  }

 private:
  prolog::term_arena& arena_;
  prolog::random_source random_;
  std::vector<term> vars_;
};

TEST(Umg, OnePassGivesTheSamePairsAsTheStepByStepAlgorithm) {
  prolog::term_arena arena;
  term_generator generate(arena, 20261215);
  int unified = 0;
  for (int i = 0; i < 20000; ++i) {
    term a = generate.make(3);
    term b = generate.make(3);
    auto fast = umg(a, b, arena);
    auto literal = umg_literal(a, b, arena);
    // Fatal, since the code below dereferences both results after testing only fast.
    ASSERT_EQ(fast.has_value(), literal.has_value()) << prolog::write_term(a) << " = " << prolog::write_term(b);
    if (!fast) continue;
    ++unified;
    ASSERT_EQ(fast->size(), literal->size());
    for (std::size_t k = 0; k < fast->size(); ++k) {
      EXPECT_EQ((*fast)[k].var, (*literal)[k].var);
      EXPECT_TRUE(prolog::identical((*fast)[k].value, (*literal)[k].value));
    }
    // Checks the meaning of the result independently of umg_literal: applied to both terms, the
    // substitution must make them identical.
    applier apply(*fast);
    EXPECT_TRUE(prolog::identical(apply(a, arena), apply(b, arena)));
  }
  // Keeps the loop from passing on failures alone: more than a tenth of the pairs must unify.
  EXPECT_GT(unified, 2000);
}

TEST(Umg, DeepTermsAndLongListsUseNoRecursion) {
  prolog::term_arena arena;
  term x = arena.variable();
  term deep_a = x;
  term deep_b = prolog::atom_term(prolog::atom::intern("z"));
  // The terms differ only at the innermost argument, x against z, so exactly one binding is
  // expected after 300000 levels.
  for (int i = 0; i < 300000; ++i) {
    deep_a = arena.compound(prolog::atom::intern("s"), {deep_a});
    deep_b = arena.compound(prolog::atom::intern("s"), {deep_b});
  }
  auto sigma = umg(deep_a, deep_b, arena);
  ASSERT_TRUE(sigma);
  ASSERT_EQ(sigma->size(), 1u);
  EXPECT_EQ((*sigma)[0].var, x);

  std::vector<term> vars, values;
  for (int i = 0; i < 200000; ++i) {
    vars.push_back(arena.variable());
    values.push_back(arena.integer(i));
  }
  auto list_sigma = umg(arena.list(vars), arena.list(values), arena);
  ASSERT_TRUE(list_sigma);
  EXPECT_EQ(list_sigma->size(), vars.size());
}

}  // namespace
}  // namespace resolucion
