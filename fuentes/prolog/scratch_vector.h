// A vector lent by a per-thread pool for the length of one walk, so that walks made millions of times
// (unifying, replacing variables, writing a term) do not allocate; nested walks borrow different
// vectors.
#pragma once

#include <vector>

namespace prolog {

template <class T>
class scratch_vector {
 public:
  scratch_vector() {
    if (!pool().empty()) {
      items_ = std::move(pool().back());
      pool().pop_back();
    }
  }
  ~scratch_vector() {
    items_.clear();
    pool().push_back(std::move(items_));
  }
  scratch_vector(const scratch_vector&) = delete;
  scratch_vector& operator=(const scratch_vector&) = delete;
  std::vector<T>& operator*() { return items_; }
  std::vector<T>* operator->() { return &items_; }

 private:
  static std::vector<std::vector<T>>& pool() {
    thread_local std::vector<std::vector<T>> free;
    return free;
  }
  std::vector<T> items_;
};

}  // namespace prolog
