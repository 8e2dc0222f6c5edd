// Texts escaped for TeX: whatever the text, what comes out is letters, digits, plain signs, Latin-1
// letters and a closed set of commands with balanced braces, so that no character can end a line
// early, open math or a group, or take a parameter; and what a character becomes.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

#include "escena/tex_text.h"

namespace escena {
namespace {

std::string tex(std::string_view text) {
  std::string out;
  append_tex(out, text);
  return out;
}

std::string utf8(std::uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

TEST(TexText, NoCharacterEscapesItsEscape) {
  // Everything a piece of the output may be: a plain character, a Latin-1 letter (two bytes), or one
  // of the commands with its braces.
  const std::regex piece(
      R"re([A-Za-z0-9()\[\],;:=+*/@|.\-]|[\xC2\xC3][\x80-\xBF]|\\ |\\char\d+\{\}|\\arbolex[QG]\{\}|)re"
      R"re(\\arbolexU\{[0-9A-F]+\}\{[0-9A-F]+\}|\\ensuremath\{(\^\\circ|\\pm|\^[123]|\\mu|\\cdot|\\neg|\\times|\\div)\})re");
  std::string all;
  for (std::uint32_t cp = 1; cp < 0x3100; ++cp) all += utf8(cp);
  for (std::uint32_t cp : {0x1F600u, 0x10FFFFu}) all += utf8(cp);
  all += "\xff\xc3(\xe4\xb8";  // broken sequences
  const std::string out = tex(all);
  std::size_t at = 0;
  std::smatch m;
  while (at < out.size()) {
    const std::string rest = out.substr(at, 40);
    ASSERT_TRUE(std::regex_search(rest, m, piece, std::regex_constants::match_continuous)) << rest;
    ASSERT_GT(m.length(0), 0);
    at += static_cast<std::size_t>(m.length(0));
  }
}

TEST(TexText, WhatCharactersBecome) {
  struct example {
    const char* text;
    const char* tex;
  };
  for (example e : {
           example{"p(X, [a|T])", "p(X,\\ [a|T])"},
           {"%\\{}$#_^~&",
            "\\char37{}\\char92{}\\char123{}\\char125{}\\char36{}\\char35{}\\char95{}\\char94{}\\char126{}"
            "\\char38{}"},
           {"!`", "\\char33{}\\arbolexG{}"},  // no ligature into an inverted exclamation mark
           {"'a'", "\\arbolexQ{}a\\arbolexQ{}"},
           {"a  b", "a\\ \\ b"},  // every space kept
           {"ñandú", "ñandú"},    // Latin-1 letters for inputenc
           {"×", "\\ensuremath{\\times}"},
           {"中", "\\arbolexU{4E}{2D}"},
           {"\xF0\x9F\x98\x80", "\\arbolexU{01F}{600}"},
           {"\x01", "\\arbolexU{00}{01}"},
           {"\xff", "\\arbolexU{FF}{FD}"},  // broken UTF-8
       }) {
    EXPECT_EQ(tex(e.text), e.tex) << e.text;
  }
}

}  // namespace
}  // namespace escena
