// The display texts of a build's nodes, each known by a 32-bit reference (a node holds several, and
// the lists of its literals' texts hold one per literal): the block it stands in and its place there,
// in steps of two bytes. Blocks never move, so a view of a text stays valid as long as the store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace resolucion {

// A reference into a text_store, to a text or to a list of texts (the literals of a goal); the
// default one is the empty text, or the empty list.
template <class Kind>
class store_reference {
 public:
  store_reference() = default;
  bool operator==(const store_reference&) const = default;

 private:
  friend class text_store;
  explicit store_reference(std::uint32_t at) : at_(at) {}
  std::uint32_t at_ = 0;
};
using kept_text = store_reference<struct text_kind>;
using kept_list = store_reference<struct list_kind>;

class text_store {
 public:
  text_store() = default;
  text_store(const text_store&) = delete;
  text_store& operator=(const text_store&) = delete;
  ~text_store();

  // What a store can hold (4096 blocks of at most 2 MiB): beyond it, `keep` throws std::bad_alloc.
  // The memory guard stops a build well before.
  static constexpr std::uint64_t capacity = std::uint64_t{8} << 30;  // past what 32-bit sizes count

  kept_text keep(std::string_view text);
  std::string_view view(kept_text text) const {
    if (!text.at_) return {};
    const char* at = address(text.at_);
    const auto short_length = static_cast<unsigned char>(*at);
    if (short_length != long_mark) return {at + 1, short_length};
    std::uint32_t length;
    std::memcpy(&length, at + 1, sizeof length);
    return {at + 1 + sizeof length, length};
  }

  kept_list keep_list(std::span<const kept_text> texts);
  // The list `list` of `count` texts.
  std::span<const kept_text> list(kept_list list, std::size_t count) const {
    if (!list.at_) return {};
    return {reinterpret_cast<const kept_text*>(address(list.at_)), count};
  }

  // Bytes handed out, for the memory guard.
  std::size_t bytes_used() const { return bytes_used_; }

 private:
  static constexpr unsigned char long_mark = 0xFF;
  static constexpr int block_bits = 20;  // a reference's place in its block, in steps of two bytes
  static constexpr std::size_t block_room = std::size_t{2} << block_bits;

  const char* address(std::uint32_t at) const {
    return blocks_[at >> block_bits].start + std::size_t{2} * (at & ((1u << block_bits) - 1));
  }
  // Room for `bytes` at a place that is a multiple of `align` (2 or 4); its reference.
  std::uint32_t allocate(std::size_t bytes, std::size_t align, char*& where);

  struct block {
    char* start;
    std::size_t size;
  };
  std::vector<block> blocks_;
  std::size_t used_ = 0;  // of the last block
  std::size_t next_size_ = 64 * 1024;
  std::size_t bytes_used_ = 0;
};

}  // namespace resolucion
