// Texts too long to show whole: their middle is left out and an ellipsis stands in its place, so that
// both ends stay readable and a term that grows without bound costs only a bounded text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace prolog {

// What stands for the part left out.
inline constexpr std::string_view ellipsis = "…";

// The longest a display text of a term may grow (bytes); a longer one is elided.
inline constexpr std::size_t longest_term_text = std::size_t{2} << 20;

// The largest index <= `at` that starts a UTF-8 character of `text` (or is its end).
std::size_t character_start(std::string_view text, std::size_t at);

// `text` itself when it holds at most `most` bytes; else its first and last bytes, at most `most` in
// all and cut between characters, with the ellipsis between them.
std::string elide_middle(std::string_view text, std::size_t most);

}  // namespace prolog
