#include "resolucion/memory_guard.h"

#include <gtest/gtest.h>

#include <gmpxx.h>

#include "prolog/term.h"

namespace {

using prolog::term;

// The size the guard reckons is the written length, shared parts counted each time: exact for plain
// terms, and reached without walking a term shared twice over at every level.
TEST(MemoryGuard, WholeTextSizeCountsSharedPartsEveryTimeWithoutWalkingThem) {
  prolog::term_arena arena;
  const term a = prolog::atom_term(prolog::atom::intern("a"));
  const term bb = prolog::atom_term(prolog::atom::intern("bb"));
  const prolog::atom f = prolog::atom::intern("f");
  EXPECT_EQ(resolucion::whole_text_size(arena.compound(f, {a, bb}), 1000), std::string_view("f(a,bb)").size());
  EXPECT_EQ(resolucion::whole_text_size(arena.integer(mpz_class("123456789012345678901234567890")), 1000), 30u);

  term doubled = a;
  for (int level = 0; level < 200; ++level) doubled = arena.compound(f, {doubled, doubled});
  EXPECT_EQ(resolucion::whole_text_size(doubled, 1u << 20), (1u << 20) + 1) << "saturates just past the bound";
}

}  // namespace
