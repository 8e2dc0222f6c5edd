// A set of variables for the questions asked at every step ("does this name still occur?"): flat
// open addressing keyed by the variable's serial, emptied in constant time by a new stamp, so that
// reusing it step after step allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "prolog/term.h"

namespace resolucion {

class var_set {
 public:
  void clear() {
    count_ = 0;
    if (++stamp_ != 0) return;
    // After 2^32 clears the stamps start again: no slot may look current by chance.
    for (slot& s : slots_) s.stamp = 0;
    stamp_ = 1;
  }

  void insert(prolog::term var) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    slot& s = find(var);
    if (s.stamp == stamp_) return;
    s = {var, stamp_};
    ++count_;
  }

  bool contains(prolog::term var) const {
    if (slots_.empty()) return false;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = start(var, mask);; i = (i + 1) & mask) {
      const slot& s = slots_[i];
      if (s.stamp != stamp_) return false;
      if (s.var == var) return true;
    }
  }

 private:
  struct slot {
    prolog::term var = nullptr;
    std::uint32_t stamp = 0;
  };

  static std::size_t start(prolog::term var, std::size_t mask) {
    return static_cast<std::size_t>((var->serial * 0x9E3779B97F4A7C15ull) >> 32) & mask;
  }

  slot& find(prolog::term var) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = start(var, mask);; i = (i + 1) & mask) {
      slot& s = slots_[i];
      if (s.stamp != stamp_ || s.var == var) return s;
    }
  }

  void grow() {
    std::vector<slot> old(slots_.empty() ? 64 : 2 * slots_.size());
    old.swap(slots_);
    const std::uint32_t live = stamp_;
    stamp_ = 1;
    count_ = 0;
    for (const slot& s : old)
      if (s.stamp == live) {
        find(s.var) = {s.var, stamp_};
        ++count_;
      }
  }

  std::vector<slot> slots_;
  std::uint32_t stamp_ = 1;
  std::size_t count_ = 0;
};

}  // namespace resolucion
