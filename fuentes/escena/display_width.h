// How many cells of the monospaced face a text takes, as a terminal counts them: wide East Asian
// characters take two, combining marks and other zero-width characters none, every other character one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace escena {

// Cells of one code point.
int cells_of(std::uint32_t code_point);

// One character of a UTF-8 text: its code point and its length in bytes. A byte that does not start a
// well-formed sequence stands for itself, one byte long, so a damaged text is still measured.
struct utf8_char {
  std::uint32_t code_point = 0;
  std::size_t length = 1;
};
utf8_char decode_utf8(std::string_view text, std::size_t at);

// Cells of a decoded character; a stray continuation byte belongs to the character before it: none.
int cells_of(const utf8_char& ch);

// Cells of a text of one line.
std::size_t display_width(std::string_view line);

}  // namespace escena
