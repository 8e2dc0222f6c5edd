// Colours of the drawing: a colour name of the settings turned into its red, green and blue values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace escena {

using rgb = std::uint32_t;  // 0xRRGGBB

constexpr rgb negro = 0x000000;

// The value of an X11 colour name, compared without regard to case or blanks ("darkGoldenrod",
// "dark goldenrod", "DarkGoldenrod" are one colour), or of a "#rrggbb" text.
std::optional<rgb> buscar_color(std::string_view nombre);

// As buscar_color, with black for a name the table does not know, so that a misspelt colour in the
// start-up file still leaves the drawing readable.
rgb color(std::string_view nombre);

// `c` mixed with white, two parts white to one of colour: what the drawing shows but Prolog never reaches.
constexpr rgb faded(rgb c) {
  auto channel = [c](int shift) { return ((((c >> shift) & 0xffU) + 2 * 0xffU) / 3) << shift; };
  return channel(16) | channel(8) | channel(0);
}

}  // namespace escena
