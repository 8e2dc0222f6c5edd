// UTF-8 text and its code points: one code point decoded or encoded, file bytes turned into UTF-8 text
// (valid UTF-8 as it is, anything else read as ISO-8859-1), and text seen as code points, as Prolog's
// atom and string lengths, positions and characters count them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace prolog {

// The code point at `pos` of UTF-8 `text` and its length in bytes. A malformed byte counts as the
// one Latin-1 character it stands for.
char32_t decode_utf8(std::string_view text, std::size_t pos, int& length);
void append_utf8(std::string& out, char32_t c);

// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool valid_utf8(std::string_view bytes);

// Decodes file bytes: UTF-8 when valid UTF-8, otherwise ISO-8859-1; the result is UTF-8.
std::string decode_text(std::string_view bytes);

// The code points of UTF-8 text, decoded as the reader decodes it.
std::vector<char32_t> code_points(std::string_view utf8);
std::size_t code_point_count(std::string_view utf8);

std::string utf8_of(const std::vector<char32_t>& codes, std::size_t from = 0, std::size_t count = SIZE_MAX);

// Case mapping of one code point: ASCII and Latin-1 letters, and the Latin Extended-A pairs.
char32_t to_upper(char32_t c);
char32_t to_lower(char32_t c);

}  // namespace prolog
