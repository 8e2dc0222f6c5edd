// UTF-8 text as code points: atoms and strings hold UTF-8, and their lengths, positions and
// characters count code points, as Prolog's do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "prolog/lexer.h"  // append_utf8

namespace prolog {

// The code points of UTF-8 text, decoded as the reader decodes it.
std::vector<char32_t> code_points(std::string_view utf8);
std::size_t code_point_count(std::string_view utf8);

std::string utf8_of(const std::vector<char32_t>& codes, std::size_t from = 0, std::size_t count = SIZE_MAX);

// Case mapping of one code point: ASCII and Latin-1 letters, and the Latin Extended-A pairs.
char32_t to_upper(char32_t c);
char32_t to_lower(char32_t c);

}  // namespace prolog
