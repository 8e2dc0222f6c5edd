// The nodes' text store: every text and list read back as kept, across blocks, whatever its length.
#include "resolucion/text_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using resolucion::kept_list;
using resolucion::kept_text;
using resolucion::text_store;

// Short texts by the thousand fill several blocks; lengths around the one-byte length's end, and
// texts longer than a whole block, take the other paths; lists sit between them at any place.
TEST(TextStore, TextsAndListsReadBackAcrossBlocks) {
  text_store store;
  std::vector<std::string> texts;
  std::vector<kept_text> kept;
  std::vector<std::pair<kept_list, std::vector<kept_text>>> lists;
  for (int i = 0; i < 60000; ++i) {
    std::size_t length = static_cast<std::size_t>(i % 300);
    if (i % 20000 == 7) length = std::size_t{3} << 20;  // past any block's room
    std::string text(length, static_cast<char>('a' + i % 26));
    if (!text.empty()) text.front() = static_cast<char>('A' + i % 26);
    kept.push_back(store.keep(text));
    texts.push_back(std::move(text));
    if (i % 7 == 0) {
      std::vector<kept_text> items(kept.end() - std::min<std::ptrdiff_t>(3, std::ssize(kept)), kept.end());
      lists.emplace_back(store.keep_list(items), items);
    }
  }
  for (std::size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(store.view(kept[i]), texts[i]) << i;
  for (const auto& [list, items] : lists) {
    const auto read = store.list(list, items.size());
    ASSERT_EQ(std::vector<kept_text>(read.begin(), read.end()), items);
  }
  EXPECT_EQ(store.view(kept_text()), "");
  EXPECT_TRUE(store.list(kept_list(), 0).empty());
}

}  // namespace
