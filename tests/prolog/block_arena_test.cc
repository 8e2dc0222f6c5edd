// The large-block arena and the record array over it: alignment, requests larger than any block,
// records that keep their place and value as the array grows past its chunks and blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "prolog/block_arena.h"

namespace {

using prolog::block_arena;
using prolog::block_vector;

TEST(BlockArena, AlignsAndTakesOversizedRequests) {
  block_arena arena;
  std::vector<std::pair<std::byte*, std::size_t>> given;
  const std::size_t sizes[] = {1, 3, 8, 24, 5 << 20, 7, 16, 3 << 20, 1};
  for (std::size_t size : sizes) {
    for (std::size_t align : {std::size_t{1}, std::size_t{8}, std::size_t{16}}) {
      auto* p = static_cast<std::byte*>(arena.allocate(size, align));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % align, 0u) << size << " " << align;
      std::memset(p, static_cast<int>(given.size() & 0xff), size);
      given.emplace_back(p, size);
    }
  }
  // Every region holds what was written into it: none overlaps another.
  for (std::size_t i = 0; i < given.size(); ++i)
    for (std::size_t k = 0; k < given[i].second; k += 4093)
      ASSERT_EQ(given[i].first[k], static_cast<std::byte>(i & 0xff)) << i;
  EXPECT_GE(arena.bytes_used(), std::size_t{3 * (8 << 20)});
}

TEST(BlockVector, RecordsKeepTheirPlaceAcrossChunks) {
  struct record {
    int number;
    double value;
  };
  block_vector<record> records;
  std::vector<const record*> places;
  for (int i = 0; i < 100'000; ++i) places.push_back(&records.push_back({i, i * 0.5}));
  ASSERT_EQ(records.size(), 100'000u);
  for (int i = 0; i < 100'000; ++i) {
    ASSERT_EQ(&records[static_cast<std::size_t>(i)], places[static_cast<std::size_t>(i)]);
    ASSERT_EQ(records[static_cast<std::size_t>(i)].number, i);
    ASSERT_EQ(records[static_cast<std::size_t>(i)].value, i * 0.5);
  }
}

}  // namespace
