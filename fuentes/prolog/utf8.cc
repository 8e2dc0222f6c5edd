/*
 * Converts between UTF-8 bytes and code points. decode_utf8 and append_utf8 handle one code point
 * each, and the functions over whole strings loop on them. valid_utf8 is the stricter check, by
 * which decode_text chooses between keeping the bytes and reading them as Latin-1. The case
 * mappings work on single code points, without any locale.
 */
#include "prolog/utf8.h"

#include <algorithm>

namespace prolog {

// `pos` must lie inside `s`. `length` starts at 1, so each early return of the raw byte still
// moves a caller's loop forward.
char32_t decode_utf8(std::string_view s, std::size_t pos, int& length) {
  auto b = static_cast<unsigned char>(s[pos]);
  length = 1;
  if (b < 0x80) return b;
  int n = b >= 0xF0 && b < 0xF8 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
  if (n == 0 || pos + n > s.size()) return b;
  // The mask keeps the payload bits of the lead byte: for C3 A9, n is 2, 0xC3 & 0x1F is 3, and (3
  // << 6) | 0x29 gives U+00E9.
  char32_t c = b & (0x7F >> n);
  for (int i = 1; i < n; ++i) {
    auto x = static_cast<unsigned char>(s[pos + i]);
    if ((x & 0xC0) != 0x80) return b;
    c = (c << 6) | (x & 0x3F);
  }
  length = n;
  return c;
}

// U+20AC takes the three-byte branch and becomes E2 82 AC. The range is not checked, so `c` must
// be at most U+10FFFF.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool valid_utf8(std::string_view s) {
  std::size_t i = 0, n = s.size();
  while (i < n) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    int len = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (len == 0 || i + len > n) return false;
    for (int k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    auto b1 = static_cast<unsigned char>(s[i + 1]);
    // The second byte alone settles these cases: ED A0 80, for example, would be the surrogate
    // U+D800.
    if ((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 > 0x9F) || (b == 0xF0 && b1 < 0x90) ||
        (b == 0xF4 && b1 > 0x8F))
      return false;  // overlong forms, surrogates, beyond U+10FFFF
    i += len;
  }
  return true;
}

// The choice is made for the whole input: one malformed byte makes every byte a Latin-1 character,
// so a C3 A9 elsewhere becomes two characters.
std::string decode_text(std::string_view bytes) {
  if (valid_utf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  // Without the cast to unsigned char, a byte from 0x80 up could be negative and widen to a huge
  // code point.
  for (char c : bytes) append_utf8(out, static_cast<unsigned char>(c));
  return out;
}

std::vector<char32_t> code_points(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    int length = 1;
    out.push_back(decode_utf8(s, i, length));
    i += static_cast<std::size_t>(length);
  }
  return out;
}

// Counts the bytes that are not continuation bytes, which equals the size of code_points for valid
// UTF-8; a stray continuation byte is not counted here but is an element there.
std::size_t code_point_count(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string utf8_of(const std::vector<char32_t>& codes, std::size_t from, std::size_t count) {
  std::string out;
  // `count` is compared with what remains, because from + count would overflow for the default
  // SIZE_MAX. A `from` past the end gives an empty string.
  std::size_t to = count > codes.size() - std::min(from, codes.size()) ? codes.size() : from + count;
  for (std::size_t i = from; i < to; ++i) append_utf8(out, codes[i]);
  return out;
}

char32_t to_upper(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149) {
    // In these two runs the capitals are odd, elsewhere in the block even: U+013A goes to U+0139,
    // but U+0101 to U+0100.
    bool odd_upper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (odd_upper ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
  }
  return c;
}

char32_t to_lower(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  // The partner of U+0178 lies outside its block, so the neighbour rule below cannot find it.
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149) {
    bool odd_upper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (odd_upper ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;
  }
  return c;
}

}  // namespace prolog
