// An allocator for the few very large arrays of a drawing (the graphicals of a million-node tree): on
// Linux it asks for transparent huge pages, so that filling hundreds of megabytes takes a few hundred
// page faults instead of a hundred thousand. Small arrays are allocated as usual. And the way to give
// back to the system what a replaced drawing freed.
#pragma once

#include <cstddef>
#include <new>

namespace dibujo {

void* allocate_large(std::size_t bytes);
void free_large(void* p, std::size_t bytes) noexcept;

// Returns the memory that freed items leave in the C library's heap to the system: without it, a big
// tree replaced by a small one keeps the process as large as the big one was.
void devolver_memoria_libre();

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
