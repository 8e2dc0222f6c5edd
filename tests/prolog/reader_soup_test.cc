// Token soup: random sequences of tokens (operators next to operators, brackets, negative numbers) are
// read here and by the reference system. Whatever the reference reads, we must read to the same term;
// where it reports an error we may be more lenient, since our writer never relies on those readings.
// Every line we read, we also write, and the text must read back to the same text.
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "prolog/reader.h"
#include "reader_support.h"

namespace {

using namespace prolog;

TEST(ReaderSoup, WhatTheReferenceReadsWeReadAlike) {
  if (!reader_test::have_swipl()) GTEST_SKIP() << "swipl is not installed";
  const char* tokens[] = {"a",     "b",  "X",   "Y",    "_",   "1",    "-1",      "- 1", "2.5", "\"s\"",
                          "'q w'", "f(", "g(",  ")",    "(",   "[",    "]",       "{",   "}",   ",",
                          "|",     "-",  "+",   "\\+",  "=",   "is",   "dynamic", ":-",  "*",   "^",
                          "**",    ";",  "->",  "!",    "[]",  "{}",   "- (",     "mod", "$",   "?-",
                          "xor",   "#",  "0'a", "0x1F", "'|'", "f(-)", "- -",     "=..", "\\",  "@"};
  std::mt19937 random(2024);
  std::vector<std::string> lines;
  for (int i = 0; i < 4000; ++i) {
    std::string line;
    int n = 1 + static_cast<int>(random() % 7);
    for (int k = 0; k < n; ++k) line += std::string(k ? " " : "") + tokens[random() % std::size(tokens)];
    lines.push_back(line);
  }
  std::string dir = std::string(ARBOLEX_BINARY_DIR) + "/reader_soup";
  std::filesystem::create_directories(dir);
  std::string in_file = dir + "/soup.txt", out_file = dir + "/expected.txt";
  {
    std::ofstream out(in_file);
    for (const auto& l : lines) out << l << "\n";
  }
  ASSERT_TRUE(reader_test::run_program(
      {"swipl", "--traditional", "-g", "main", "-t", "halt",
       std::string(ARBOLEX_SOURCE_DIR) + "/tests/prolog/reader_soup.pl", "--", in_file, out_file},
      dir + "/swipl.log"));
  std::ifstream expected(out_file);
  int agreed = 0, mismatches = 0;
  for (const auto& l : lines) {
    std::string ref;
    ASSERT_TRUE(std::getline(expected, ref));
    term_arena arena;
    read_outcome r = read_single_term(l + " .", arena);
    std::string ours = r.status == read_status::term ? reader_test::writeq(r) : "ERR " + r.error.id;
    if (r.status == read_status::term) {
      term_arena again;
      read_outcome back = read_single_term(ours, again);
      EXPECT_EQ(back.status == read_status::term ? reader_test::writeq(back) : "ERR", ours) << l;
    }
    // f() is a compound without arguments there; our term model has none.
    if (ref == "ERR" || ref.find("()") != std::string::npos) continue;
    if (ours == ref) ++agreed;
    else if (++mismatches <= 20) ADD_FAILURE() << l << "\n ours: " << ours << "\n  ref: " << ref;
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(agreed, 400);
}

}  // namespace
