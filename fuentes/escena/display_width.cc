// Cell widths after the East Asian Width property and the general categories Mn, Me and Cf of Unicode 15.
#include "escena/display_width.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace escena {
namespace {

struct range {
  std::uint32_t first, last;
};

// Characters that take no cell: combining marks, joiners and format characters, variation selectors and
// the medial and final Hangul jamo, which join the syllable before them.
constexpr range zero_width[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF},   {0x05C1, 0x05C2},
    {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x061C, 0x061C},   {0x064B, 0x065F},
    {0x0670, 0x0670},   {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8},   {0x06EA, 0x06ED},
    {0x0711, 0x0711},   {0x0730, 0x074A},   {0x07A6, 0x07B0},   {0x07EB, 0x07F3},   {0x0816, 0x082D},
    {0x0859, 0x085B},   {0x08D3, 0x0902},   {0x093A, 0x093A},   {0x093C, 0x093C},   {0x0941, 0x0948},
    {0x094D, 0x094D},   {0x0951, 0x0957},   {0x0962, 0x0963},   {0x0E31, 0x0E31},   {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E},   {0x1160, 0x11FF},   {0x1AB0, 0x1AFF},   {0x1DC0, 0x1DFF},   {0x200B, 0x200F},
    {0x202A, 0x202E},   {0x2060, 0x2064},   {0x20D0, 0x20FF},   {0x302A, 0x302D},   {0x3099, 0x309A},
    {0xD7B0, 0xD7FF},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F},   {0xFEFF, 0xFEFF},   {0x1D167, 0x1D169},
    {0x1D173, 0x1D182}, {0x1D185, 0x1D18B}, {0x1D1AA, 0x1D1AD}, {0xE0001, 0xE007F}, {0xE0100, 0xE01EF},
};

// Characters of East Asian Width W or F: CJK ideographs, kana, Hangul syllables, fullwidth forms and
// the emoji shown as pictures.
constexpr range wide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
    {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
    {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
    {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF},
    {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1FAFF}, {0x20000, 0x3FFFD},
};

template <std::size_t N>
bool in(const range (&table)[N], std::uint32_t c) {
  const range* it = std::upper_bound(std::begin(table), std::end(table), c,
                                     [](std::uint32_t v, const range& r) { return v < r.first; });
  return it != std::begin(table) && c <= std::prev(it)->last;
}

}  // namespace

int cells_of(std::uint32_t c) {
  if (c < 0x300) return 1;  // the common case, and every byte of ASCII
  if (in(zero_width, c)) return 0;
  return in(wide, c) ? 2 : 1;
}

utf8_char decode_utf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(at);
  const std::size_t length = b0 < 0x80           ? 1
                             : (b0 >> 5) == 0x6  ? 2
                             : (b0 >> 4) == 0xE  ? 3
                             : (b0 >> 3) == 0x1E ? 4
                                                 : 0;
  if (length == 0 || at + length > text.size()) return {b0, 1};
  std::uint32_t c = length == 1 ? b0 : b0 & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return {b0, 1};
    c = (c << 6) | (byte(at + k) & 0x3F);
  }
  return {c, length};
}

int cells_of(const utf8_char& ch) {
  return ch.length == 1 && (ch.code_point & 0xC0) == 0x80 ? 0 : cells_of(ch.code_point);
}

std::size_t display_width(std::string_view line) {
  std::size_t cells = 0;
  for (std::size_t at = 0; at < line.size();) {
    // ASCII, a cell a byte and nearly every text, is counted eight bytes at a time.
    if (at + 8 <= line.size()) {
      std::uint64_t w;
      std::memcpy(&w, line.data() + at, sizeof w);
      if ((w & 0x8080808080808080) == 0) {
        cells += 8;
        at += 8;
        continue;
      }
    }
    // An ASCII byte short of a block, as in most short texts, without decoding.
    if (static_cast<unsigned char>(line[at]) < 0x80) {
      ++cells;
      ++at;
      continue;
    }
    const utf8_char ch = decode_utf8(line, at);
    cells += static_cast<std::size_t>(cells_of(ch));
    at += ch.length;
  }
  return cells;
}

}  // namespace escena
