/*
 * Hands out aligned memory from blocks of at least 256 KiB; a request that does not fit with its
 * padding starts a new block, and the old block's tail stays unused and uncounted.
 */
#include "resolucion/sld_tree.h"

namespace resolucion {

void* span_pool::allocate(std::size_t bytes, std::size_t align) {
  constexpr std::size_t block_size = 256 * 1024;
  std::size_t pad = reinterpret_cast<std::uintptr_t>(next_) % align;
  if (pad) pad = align - pad;
  if (bytes + pad > left_) {
    std::size_t size = std::max(block_size, bytes);
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    next_ = blocks_.back().get();
    left_ = size;
    pad = 0;
  }
  void* p = next_ + pad;
  next_ += bytes + pad;
  left_ -= bytes + pad;
  bytes_used_ += bytes + pad;
  return p;
}

}  // namespace resolucion
