// Counts the heap allocations of a program that links counting_new.cc, which replaces the global
// operator new: tests and benchmarks use it to show that a path allocates nothing.
#pragma once

#include <cstddef>

namespace counting_new {

// Allocations made through operator new so far.
std::size_t allocations();

}  // namespace counting_new
