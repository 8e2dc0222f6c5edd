#include "resolucion/text_store.h"

#include <algorithm>
#include <new>

#include "prolog/block_arena.h"

namespace resolucion {

text_store::~text_store() {
  for (const block& b : blocks_) prolog::free_block(b.start);
}

std::uint32_t text_store::allocate(std::size_t bytes, std::size_t align, char*& where) {
  const auto aligned = [align](std::size_t at) { return (at + align - 1) / align * align; };
  if (blocks_.empty() || aligned(used_) + bytes > blocks_.back().size) {
    if (blocks_.size() == std::size_t{1} << (32 - block_bits)) throw std::bad_alloc();
    // A text longer than any block gets one of its own, where nothing else goes.
    const std::size_t size = std::max(next_size_, bytes + 4);
    blocks_.push_back({static_cast<char*>(prolog::allocate_block(size)), size});
    next_size_ = std::min(next_size_ * 2, block_room);
    // The first place of the first block is never handed out: reference 0 is the empty text.
    used_ = blocks_.size() == 1 ? 2 : 0;
  }
  used_ = aligned(used_);
  where = blocks_.back().start + used_;
  const auto at = static_cast<std::uint32_t>(((blocks_.size() - 1) << block_bits) | (used_ / 2));
  // Past the first 2 MiB of a block no place has a reference: a longer text's block takes nothing more.
  used_ = used_ + bytes <= block_room ? used_ + bytes : blocks_.back().size;
  bytes_used_ += bytes;
  return at;
}

kept_text text_store::keep(std::string_view text) {
  if (text.empty()) return {};
  const auto length = static_cast<std::uint32_t>(text.size());
  const std::size_t header = length < long_mark ? 1 : 1 + sizeof length;
  char* at = nullptr;
  const std::uint32_t ref = allocate(header + text.size(), 2, at);
  if (length < long_mark) {
    *at = static_cast<char>(length);
  } else {
    *at = static_cast<char>(long_mark);
    std::memcpy(at + 1, &length, sizeof length);
  }
  std::memcpy(at + header, text.data(), text.size());
  return kept_text(ref);
}

kept_list text_store::keep_list(std::span<const kept_text> texts) {
  if (texts.empty()) return {};
  char* at = nullptr;
  const std::uint32_t ref = allocate(texts.size_bytes(), alignof(kept_text), at);  // read as an array
  std::memcpy(at, texts.data(), texts.size_bytes());
  return kept_list(ref);
}

}  // namespace resolucion
