/*
 * Checks the basic representation of atoms and terms. Equal atom texts share one id, integers take
 * the small or the big kind by magnitude, and a list is a chain of two-argument cells that ends in
 * nil. Each test that builds numbers, variables or lists does so in its own arena.
 */
#include "prolog/term.h"

#include <gtest/gtest.h>

namespace prolog {
namespace {

TEST(Atoms, InternedOnceAndPredefinedIdsAreStable) {
  EXPECT_EQ(atom::intern("[]"), atoms::nil);
  EXPECT_EQ(atom::intern("."), atoms::dot);
  EXPECT_EQ(atom::intern(""), atoms::empty);
  EXPECT_EQ(atom::intern("hello"), atom::intern("hello"));
  EXPECT_NE(atom::intern("hello"), atom::intern("Hello"));
  EXPECT_EQ(atom::intern("héllo").name(), "héllo");
}

TEST(Terms, KindsAndIntegerNormalisation) {
  term_arena arena;
  EXPECT_TRUE(is_atom(atom_term(atoms::nil)));
  EXPECT_EQ(atom_term(atoms::nil), atom_term(atom::intern("[]")));
  EXPECT_EQ(arena.integer(mpz_class("123"))->kind, term_kind::integer);
  term big = arena.integer(mpz_class("123456789012345678901234567890"));
  EXPECT_EQ(big->kind, term_kind::big_integer);
  EXPECT_EQ(integer_value(big), mpz_class("123456789012345678901234567890"));
  EXPECT_FALSE(is_integer(arena.floating(1.0)));
  term v1 = arena.variable(), v2 = arena.variable();
  EXPECT_LT(v1->serial, v2->serial);
}

TEST(Terms, ListsAreDotCells) {
  term_arena arena;
  term a = atom_term(atom::intern("a")), b = atom_term(atom::intern("b"));
  term l = arena.list(std::vector<term>{a, b});
  ASSERT_TRUE(is_list_cell(l));
  EXPECT_EQ(l->arg(0), a);
  ASSERT_TRUE(is_list_cell(l->arg(1)));
  EXPECT_TRUE(is_nil(l->arg(1)->arg(1)));
}

TEST(Terms, MillionElementListBuildsAndArenaFreesIt) {
  term_arena arena;
  // Every slot holds the same atom term, so the million list cells are what is built here. They
  // are released when the arena leaves scope, which puts the cleanup of a very long chain under
  // test too.
  std::vector<term> items(1'000'000, atom_term(atom::intern("x")));
  term l = arena.list(items);
  std::size_t n = 0;
  for (term t = l; is_list_cell(t); t = t->arg(1)) ++n;
  EXPECT_EQ(n, 1'000'000u);
}

}  // namespace
}  // namespace prolog
