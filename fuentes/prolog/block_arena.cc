// Large blocks, and the bump arena over them.
#include "prolog/block_arena.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace prolog {

void* allocate_block(std::size_t bytes) {
  if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
  throw std::bad_alloc();
}

void free_block(void* p) noexcept { std::free(p); }

void give_back_free_memory() noexcept {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

block_arena::block_arena(block_arena&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      current_(std::exchange(other.current_, 0)),
      next_block_(std::exchange(other.next_block_, 64 * 1024)),
      next_(std::exchange(other.next_, nullptr)),
      left_(std::exchange(other.left_, 0)),
      bytes_used_(std::exchange(other.bytes_used_, 0)) {
  other.blocks_.clear();
}

block_arena& block_arena::operator=(block_arena&& other) noexcept {
  if (this == &other) return *this;
  free_all();
  blocks_ = std::move(other.blocks_);
  other.blocks_.clear();
  current_ = std::exchange(other.current_, 0);
  next_block_ = std::exchange(other.next_block_, 64 * 1024);
  next_ = std::exchange(other.next_, nullptr);
  left_ = std::exchange(other.left_, 0);
  bytes_used_ = std::exchange(other.bytes_used_, 0);
  return *this;
}

block_arena::~block_arena() { free_all(); }

void block_arena::free_all() noexcept {
  for (const block& b : blocks_) free_block(b.start);
  blocks_.clear();
}

void* block_arena::allocate_in_new_block(std::size_t bytes, std::size_t align) {
  // The space left in the current block is given up; a free block after it that is large enough
  // is taken first.
  const std::size_t needed = bytes + align;
  std::size_t next = next_ == nullptr ? 0 : current_ + 1;  // nothing taken yet, or all given back
  while (next < blocks_.size() && blocks_[next].size < needed) ++next;
  if (next == blocks_.size()) {
    blocks_.reserve(blocks_.size() + 1);  // so that a block, once allocated, is always recorded
    const std::size_t size = std::max(next_block_, needed);
    if (next_block_ < largest_block) next_block_ *= 2;
    blocks_.push_back({allocate_block(size), size});
  }
  current_ = next;
  next_ = static_cast<std::byte*>(blocks_[next].start);
  left_ = blocks_[next].size;
  return allocate(bytes, align);
}

}  // namespace prolog
