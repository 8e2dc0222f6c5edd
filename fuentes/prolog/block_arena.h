// Memory in large blocks: bump allocation for everything one build makes and drops at once (terms,
// node records, texts), in blocks that grow to 2 MiB, so that filling hundreds of megabytes takes a few
// hundred allocations and freeing them a few hundred calls. Nothing in a block is freed on its own.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

namespace prolog {

inline constexpr std::size_t largest_block = std::size_t{2} << 20;

// A block of `bytes`. It is not advised for transparent huge pages: where the kernel compacts memory
// to make them, a million-node tree waited on that longer than on the page faults it saves (its first
// frame took 1.5 of the build's time instead of 0.9). Throws std::bad_alloc.
void* allocate_block(std::size_t bytes);
void free_block(void* p) noexcept;

// Gives the memory that freed blocks and records leave in the C library's heap back to the system:
// without it, a big tree replaced by a small one keeps the process as large as the big one made it.
void give_back_free_memory() noexcept;

class block_arena {
 public:
  block_arena() = default;
  block_arena(const block_arena&) = delete;
  block_arena& operator=(const block_arena&) = delete;
  block_arena(block_arena&& other) noexcept;
  block_arena& operator=(block_arena&& other) noexcept;
  ~block_arena();

  // `bytes` aligned to `align` (a power of two at most 16).
  void* allocate(std::size_t bytes, std::size_t align) {
    std::size_t pad = (align - reinterpret_cast<std::size_t>(next_) % align) % align;
    if (bytes + pad > left_) return allocate_in_new_block(bytes, align);
    void* p = next_ + pad;
    next_ += bytes + pad;
    left_ -= bytes + pad;
    bytes_used_ += bytes + pad;
    return p;
  }

  // Bytes handed out and not given back, for the memory guard.
  std::size_t bytes_used() const { return bytes_used_; }

  // A point to come back to: `release` gives back everything allocated since the mark, whose
  // blocks are kept and filled again (no new pages to fault in). Marks are released last first.
  struct mark {
    std::size_t block = 0;
    std::byte* next = nullptr;
    std::size_t left = 0;
    std::size_t bytes_used = 0;
  };
  mark here() const { return {current_, next_, left_, bytes_used_}; }
  void release(const mark& m) {
    current_ = m.block;
    next_ = m.next;
    left_ = m.left;
    bytes_used_ = m.bytes_used;
  }

 private:
  void* allocate_in_new_block(std::size_t bytes, std::size_t align);
  void free_all() noexcept;

  struct block {
    void* start;
    std::size_t size;
  };
  std::vector<block> blocks_;           // those after `current_` are free, kept for reuse
  std::size_t current_ = 0;             // the block allocated from; meaningless while next_ is null
  std::size_t next_block_ = 64 * 1024;  // small builds take small blocks; they double up to 2 MiB
  std::byte* next_ = nullptr;
  std::size_t left_ = 0;
  std::size_t bytes_used_ = 0;
};

// A growing array of plain records in an arena of its own: records never move once added, and are
// freed all together with their blocks.
template <class T>
class block_vector {
  static_assert(std::is_trivially_destructible_v<T>, "records are never destroyed one by one");
  static constexpr std::size_t chunk_bits = 9;
  static constexpr std::size_t chunk_size = std::size_t{1} << chunk_bits;

 public:
  T& push_back(const T& value) {
    if (size_ % chunk_size == 0)
      chunks_.push_back(static_cast<T*>(arena_.allocate(chunk_size * sizeof(T), alignof(T))));
    return *::new (chunks_.back() + size_++ % chunk_size) T(value);
  }
  T& operator[](std::size_t i) { return chunks_[i >> chunk_bits][i & (chunk_size - 1)]; }
  const T& operator[](std::size_t i) const { return chunks_[i >> chunk_bits][i & (chunk_size - 1)]; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Bytes of the records, for the memory guard.
  std::size_t bytes_used() const { return size_ * sizeof(T); }

 private:
  block_arena arena_;
  std::vector<T*> chunks_;
  std::size_t size_ = 0;
};

}  // namespace prolog
