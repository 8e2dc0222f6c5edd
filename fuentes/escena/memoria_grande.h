// Allocators for the large memory of a drawing: the few very large arrays (the graphicals of a
// million-node tree), and the many arrays that are all dropped together (the columns of the spatial
// index), in the core's large blocks. Small arrays of the first kind are allocated as usual.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

#include "prolog/block_arena.h"

namespace escena {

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

// A vector of a size that grows with the tree's.
template <class T>
using large_vector = std::vector<T, large_allocator<T>>;

// Arrays carved from an arena and freed only with it: a vector that grows leaves its old storage behind,
// so it suits arrays whose size is mostly known when they are made.
template <class T>
struct arena_allocator {
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;
  prolog::block_arena* arena = nullptr;

  arena_allocator() = default;
  explicit arena_allocator(prolog::block_arena& a) noexcept : arena(&a) {}
  template <class U>
  arena_allocator(const arena_allocator<U>& o) noexcept : arena(o.arena) {}

  T* allocate(std::size_t n) { return static_cast<T*>(arena->allocate(n * sizeof(T), alignof(T))); }
  void deallocate(T*, std::size_t) noexcept {}

  template <class U>
  bool operator==(const arena_allocator<U>& o) const noexcept {
    return arena == o.arena;
  }
};

}  // namespace escena
