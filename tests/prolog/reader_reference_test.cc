// The reader and the quoted writer against the reference cases: each row's term must be written as the
// reference system's writeq writes it, and each syntax error must be an error here too, with the same
// identifier and line. The project's own cases are tests/reference/syntax/; a further table in the same
// columns is checked too when ARBOLEX_EXTRA_REFERENCE names its folder.
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "prolog/reader.h"
#include "reader_support.h"

namespace {

using namespace prolog;

struct difference {
  const char* expected;  // our result: the quoted text, or "error:<id>"
  const char* reason;
  int k = 0;  // the term of the text it concerns (our own table has a row for each); 0: any
};

// Rows of the extra table (read in SWI-Prolog's traditional mode) where we deliberately differ, by id.
const std::map<std::string, difference> extra_differences = {
    {"own-atm-08", {"X=\"abc\"", "double-quoted text is a string term"}},
    {"own-atm-09", {"X=\"\"", "double-quoted text is a string term"}},
    {"own-atm-10", {"X=[97,98,99]", "back-quoted text is a code list, as in the default mode"}},
    {"own-err-22", {"error:end_of_file_in_block_comment@1", "lines count from 1; the reference says line 0"}},
    {"swiop-xfx-800-:=", {"X=(a:=b)", ":= is in our default table (990, xfx)"}},
};

// Rows of our own table where we deliberately differ from SWI-Prolog (default mode), by input.
const std::map<std::string, difference> own_differences = {
    {"'[]'.", {"[]", "'[]' and [] are the same atom, as in the traditional mode", 1}},
    {"'[]'(a).", {"[](a)", "'[]' and [] are the same atom, as in the traditional mode", 1}},
    {"'.'(a, b).", {"[a|b]", "lists are '.'/2 cells, as in the traditional mode", 1}},
    {"'\\a\\b\\f\\v\\r\\0\\'.",
     {"'\\a\\b\\f\\v\\r\\x0\\'", "other control characters are written as \\xHH\\ escapes", 1}},
    {"'\\e'.", {"'\\x1B\\'", "other control characters are written as \\xHH\\ escapes", 1}},
    {"/* unterminated",
     {"error:end_of_file_in_block_comment@1", "lines count from 1; the reference says line 0", 1}},
    {"ok.\n/* never closed",
     {"error:end_of_file_in_block_comment@2", "lines count from 1; the reference says line 0", 2}},
};

std::string outcome_text(const read_outcome& r) {
  switch (r.status) {
    case read_status::term: return reader_test::writeq(r);
    case read_status::end_of_file: return "end_of_file";
    case read_status::error: return "error:" + r.error.id + "@" + std::to_string(r.error.line);
  }
  return {};
}

// The reference error "id(args)@line:column" as "error:id@line".
std::string reference_error(const std::string& canonical) {
  std::size_t at = canonical.rfind('@');
  std::string id = canonical.substr(0, at);
  id = id.substr(0, id.find('('));
  std::string line = canonical.substr(at + 1, canonical.find(':', at) - at - 1);
  return "error:" + id + "@" + line;
}

// Reads every row's text up to its k-th term and compares the outcome with the row's; `key` names the
// column that identifies a row in `differences`. Returns the number of rows checked.
int check_syntax_table(const reader_test::tsv_table& table, const char* key,
                       const std::map<std::string, difference>& differences) {
  int checked = 0;
  for (const auto& row : table.rows) {
    std::string id = table.field(row, key);
    if (table.columns.size() > 5 && table.field(row, "setup") != "-") continue;  // needs op/3 or flags
    std::string input = table.field(row, "input");
    if (input == "-") input.clear();
    input += "\n";
    int k = std::stoi(table.field(row, "k"));
    term_arena arena;
    term_reader reader(input, arena);
    read_outcome r;
    for (int i = 0; i < k; ++i) r = reader.next();

    std::string expected;
    std::string read = table.field(row, "read");
    std::string canonical = table.field(row, "canonical");
    if (read == "ok") expected = canonical == "end_of_file" ? "end_of_file" : table.field(row, "writeq");
    else expected = reference_error(canonical);
    if (auto d = differences.find(id); d != differences.end()) {
      if (d->second.k == 0 || d->second.k == k) expected = d->second.expected;
    }
    if (expected.starts_with("error:") && expected.find('@') == std::string::npos) {
      EXPECT_EQ(outcome_text(r).substr(0, expected.size()), expected) << id << " (term " << k << "): " << input;
    } else {
      EXPECT_EQ(outcome_text(r), expected) << id << " (term " << k << "): " << input;
    }
    ++checked;
  }
  return checked;
}

TEST(ReaderReference, OwnSyntaxCasesMatchTheReferenceWriteq) {
  auto table = reader_test::read_tsv(std::string(ARBOLEX_SOURCE_DIR) + "/tests/reference/syntax/expected.tsv");
  ASSERT_GT(table.rows.size(), 400u);
  EXPECT_EQ(check_syntax_table(table, "input", own_differences), static_cast<int>(table.rows.size()));
}

TEST(ReaderReference, ExtraSyntaxTableMatchesTheReferenceWriteq) {
  std::string folder = ARBOLEX_EXTRA_REFERENCE;
  if (folder.empty() || !std::filesystem::exists(folder + "/syntax_extra.tsv"))
    GTEST_SKIP() << "no extra reference table (configure with -DARBOLEX_EXTRA_REFERENCE=FOLDER to check one)";
  auto table = reader_test::read_tsv(folder + "/syntax_extra.tsv");
  ASSERT_GT(table.rows.size(), 300u);
  EXPECT_GT(check_syntax_table(table, "id", extra_differences), 280);
}

}  // namespace
