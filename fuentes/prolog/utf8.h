// UTF-8 at the byte level: one code point decoded or encoded, and file bytes turned into UTF-8 text
// (valid UTF-8 as it is, anything else read as ISO-8859-1).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace prolog {

// The code point at `pos` of UTF-8 `text` and its length in bytes. A malformed byte counts as the
// one Latin-1 character it stands for.
char32_t decode_utf8(std::string_view text, std::size_t pos, int& length);
void append_utf8(std::string& out, char32_t c);

// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool valid_utf8(std::string_view bytes);

// Decodes file bytes: UTF-8 when valid UTF-8, otherwise ISO-8859-1; the result is UTF-8.
std::string decode_text(std::string_view bytes);

}  // namespace prolog
