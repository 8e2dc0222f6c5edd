// A seeded pseudo-random generator with uniform draws, for the random rules and random/1.
#pragma once

#include <cstdint>

namespace prolog {

class random_source {
 public:
  explicit random_source(std::uint64_t seed);
  // Uniform integer in 0 .. n-1; n > 0.
  std::uint64_t below(std::uint64_t n);
  // Uniform double in [0, 1).
  double unit();
  // 64 uniform random bits.
  std::uint64_t next();

 private:
  std::uint64_t state_[4];
};

}  // namespace prolog
