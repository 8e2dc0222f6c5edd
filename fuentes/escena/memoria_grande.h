// An allocator for the few very large arrays of a drawing (the graphicals of a million-node tree): on
// Linux it asks for transparent huge pages, so that filling hundreds of megabytes takes a few hundred
// page faults instead of a hundred thousand. Small arrays are allocated as usual.
#pragma once

#include <cstddef>
#include <new>

namespace dibujo {

void* allocate_large(std::size_t bytes);
void free_large(void* p, std::size_t bytes) noexcept;

template <class T>
struct large_allocator {
  using value_type = T;
  large_allocator() = default;
  template <class U>
  large_allocator(const large_allocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(allocate_large(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { free_large(p, n * sizeof(T)); }

  template <class U>
  bool operator==(const large_allocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace dibujo
