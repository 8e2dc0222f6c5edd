// Large blocks on huge pages where the system offers them, and the bump arena over them.
#include "prolog/block_arena.h"

#include <cstdlib>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace prolog {

void* allocate_block(std::size_t bytes) {
#ifdef __linux__
  if (bytes >= huge_page_size) {
    std::size_t rounded = (bytes + huge_page_size - 1) / huge_page_size * huge_page_size;
    void* p = std::aligned_alloc(huge_page_size, rounded);
    if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(p, rounded, MADV_HUGEPAGE);
#endif
    return p;
  }
#endif
  // Small blocks, and every block elsewhere: Windows has no aligned_alloc whose blocks free() takes.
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
      next_block_(std::exchange(other.next_block_, 64 * 1024)),
      next_(std::exchange(other.next_, nullptr)),
      left_(std::exchange(other.left_, 0)),
      bytes_used_(std::exchange(other.bytes_used_, 0)) {
  other.blocks_.clear();
}

block_arena& block_arena::operator=(block_arena&& other) noexcept {
  if (this == &other) return *this;
  release();
  blocks_ = std::move(other.blocks_);
  other.blocks_.clear();
  next_block_ = std::exchange(other.next_block_, 64 * 1024);
  next_ = std::exchange(other.next_, nullptr);
  left_ = std::exchange(other.left_, 0);
  bytes_used_ = std::exchange(other.bytes_used_, 0);
  return *this;
}

block_arena::~block_arena() { release(); }

void block_arena::release() noexcept {
  for (void* b : blocks_) free_block(b);
  blocks_.clear();
}

void* block_arena::allocate_in_new_block(std::size_t bytes, std::size_t align) {
  blocks_.reserve(blocks_.size() + 1);  // so that a block, once allocated, is always recorded
  std::size_t size = next_block_;
  if (next_block_ < huge_page_size) next_block_ *= 2;
  // An oversized request gets a block of its own; the current block stays in use.
  if (bytes + align > size) {
    blocks_.push_back(allocate_block(bytes + align));
    bytes_used_ += bytes + align;
    auto* start = static_cast<std::byte*>(blocks_.back());
    return start + (align - reinterpret_cast<std::size_t>(start) % align) % align;
  }
  blocks_.push_back(allocate_block(size));
  next_ = static_cast<std::byte*>(blocks_.back());
  left_ = size;
  return allocate(bytes, align);
}

}  // namespace prolog
