// Blocks of huge-page size from the block allocator, filled one after the other.
#include "cli/held_text.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "prolog/block_arena.h"

namespace cli {

// Text is copied into the last block until that is full, and only then is another allocated, so
// draining the blocks in order gives back the bytes as appended.
held_text::~held_text() {
  for (const block& b : blocks_) prolog::free_block(b.data);
}

void held_text::append(std::string_view text) {
  while (!text.empty()) {
    if (blocks_.empty() || blocks_.back().used == prolog::huge_page_size)
      blocks_.push_back({static_cast<char*>(prolog::allocate_block(prolog::huge_page_size)), 0});
    block& last = blocks_.back();
    // With 10 bytes left and 25 to add, 10 go here and 15 into the next block.
    const std::size_t n = std::min(text.size(), prolog::huge_page_size - last.used);
    std::memcpy(last.data + last.used, text.data(), n);
    last.used += n;
    text.remove_prefix(n);
  }
}

void held_text::drain(const std::function<void(std::string_view)>& take) {
  for (block& b : blocks_) {
    take(std::string_view(b.data, b.used));
    // Nulled so that the destructor cannot free this block again if a later take throws.
    prolog::free_block(std::exchange(b.data, nullptr));
  }
  blocks_.clear();
}

}  // namespace cli
