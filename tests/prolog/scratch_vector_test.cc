// The work stacks lent by the thread: a walk started inside another gets a vector of its own, and a
// vector comes back empty.
#include <gtest/gtest.h>

#include "prolog/scratch_vector.h"

namespace prolog {
namespace {

TEST(ScratchVector, NestedBorrowsHoldTheirOwnItemsAndReturnEmpty) {
  {
    scratch_vector<int> outer;
    outer->assign({1, 2});
    {
      scratch_vector<int> inner;
      EXPECT_TRUE(inner->empty());
      inner->push_back(3);
    }
    EXPECT_EQ(*outer, (std::vector<int>{1, 2}));
  }
  scratch_vector<int> again;
  EXPECT_TRUE(again->empty());
}

}  // namespace
}  // namespace prolog
