// The colour names of the X11 window system with their values: the names the colour settings use.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace escena {

struct named_colour {
  std::string_view name;  // lower case, no blanks
  std::uint32_t rgb;      // 0xRRGGBB
};

// Sorted by name.
std::span<const named_colour> x11_colour_table();

}  // namespace escena
