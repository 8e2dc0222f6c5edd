// Texts escaped for TeX, one code point at a time.
#include "escena/tex_text.h"

#include <cstdint>
#include <cstdio>

namespace escena {
namespace {

// Letters, digits and the signs that no package makes active (babel's shorthands take '"', '~', '<',
// '>', '\'' and others in some languages) and that make no ligature in the typewriter face.
bool stands_as_is(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("()[],;:=+*/@|-.").find(static_cast<char>(c)) != std::string_view::npos;
}

// Latin-1 signs the typewriter face lacks that math has; the other signs of Latin-1 would only come
// from bitmap fonts, and Eth and Thorn not at all.
const char* latin1_sign(std::uint32_t cp) {
  switch (cp) {
    case 0xB0: return "\\ensuremath{^\\circ}";
    case 0xB1: return "\\ensuremath{\\pm}";
    case 0xB2: return "\\ensuremath{^2}";
    case 0xB3: return "\\ensuremath{^3}";
    case 0xB5: return "\\ensuremath{\\mu}";
    case 0xB7: return "\\ensuremath{\\cdot}";
    case 0xB9: return "\\ensuremath{^1}";
    case 0xAC: return "\\ensuremath{\\neg}";
    case 0xD7: return "\\ensuremath{\\times}";
    case 0xF7: return "\\ensuremath{\\div}";
    default: return nullptr;
  }
}

// The Latin-1 characters inputenc sets in the typewriter face with its own glyphs and accents.
bool typeset_by_inputenc(std::uint32_t cp) {
  if (cp == 0xA0 || cp == 0xA1 || cp == 0xB8 || cp == 0xBF) return true;
  if (cp < 0xC0 || cp > 0xFF) return false;
  return cp != 0xD0 && cp != 0xDE && cp != 0xF0 && cp != 0xFE && cp != 0xD7 && cp != 0xF7;
}

// The code point starting at text[i] and its length in bytes; a malformed sequence reads as U+FFFD
// one byte long.
std::pair<std::uint32_t, std::size_t> decode(std::string_view text, std::size_t i) {
  constexpr std::pair<std::uint32_t, std::size_t> malformed{0xFFFD, 1};
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead >= 0xF8 || i + length > text.size()) return malformed;
  std::uint32_t cp = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return malformed;
    cp = (cp << 6) | (next & 0x3F);
  }
  return {cp, length};
}

// \arbolexU{4E}{2D}: the digits in two rows of equal length.
void append_missing(std::string& out, std::uint32_t cp) {
  char hex[16];
  int digits = std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(cp));
  std::string_view all(hex, static_cast<std::size_t>(digits));
  if (all.size() % 2 != 0) {
    hex[digits + 1] = '\0';
    for (int k = digits; k > 0; --k) hex[k] = hex[k - 1];
    hex[0] = '0';
    all = std::string_view(hex, all.size() + 1);
  }
  const std::size_t half = all.size() / 2;
  out += "\\arbolexU{";
  out += all.substr(0, half);
  out += "}{";
  out += all.substr(half);
  out += '}';
}

}  // namespace

std::string_view tex_text_macros() {
  return "\\def\\arbolexU#1#2{{\\fboxsep=0.3pt\\fboxrule=0.2pt\\fbox{\\scalebox{0.45}{\\begin{tabular}{@{}c@{}}#"
         "1\\\\#2"
         "\\end{tabular}}}}}%\n"
         "\\def\\arbolexOT{OT1}%\n"
         "\\def\\arbolexQ{\\expandafter\\ifx\\csname f@encoding\\endcsname\\arbolexOT\\char13 \\else\\char39 "
         "\\fi}%\n"
         "\\def\\arbolexG{\\expandafter\\ifx\\csname f@encoding\\endcsname\\arbolexOT\\char18 \\else\\char96 "
         "\\fi}%\n";
}

void append_tex(std::string& out, std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      ++i;
      if (stands_as_is(c)) {
        out += static_cast<char>(c);
      } else if (c == ' ') {
        out += "\\ ";
      } else if (c == '\'') {
        out += "\\arbolexQ{}";
      } else if (c == '`') {
        out += "\\arbolexG{}";
      } else if (c > ' ' && c < 0x7F) {
        // The empty group ends the number and keeps "!`" and "?`" from joining into a ligature.
        out += "\\char";
        out += std::to_string(c);
        out += "{}";
      } else {
        append_missing(out, c);
      }
      continue;
    }
    const auto [cp, length] = decode(utf8, i);
    if (typeset_by_inputenc(cp)) {
      out.append(utf8.substr(i, length));
    } else if (const char* sign = latin1_sign(cp)) {
      out += sign;
    } else {
      append_missing(out, cp);
    }
    i += length;
  }
}

}  // namespace escena
