// The one bound on integer size, shared by the reader and the arithmetic: a bigger integer costs
// seconds to write out and megabytes in every node that shows it, and no exercise needs one.
#pragma once

#include <cstdint>

namespace prolog {

// The most bits an integer may take (about 315,000 decimal digits). The reader refuses a longer
// literal as a syntax error; arithmetic refuses a larger result with resource_error(memory).
inline constexpr std::uint64_t max_integer_bits = std::uint64_t{1} << 20;

}  // namespace prolog
