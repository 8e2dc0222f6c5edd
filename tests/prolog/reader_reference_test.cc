// The reader and the quoted writer against the reference cases: each row's term must be written as the
// reference system's writeq writes it, and each syntax error must be an error here too, with the same
// identifier and line.
#include <map>

#include <gtest/gtest.h>

#include "prolog/reader.h"
#include "reader_support.h"

namespace {

using namespace prolog;

struct difference {
  const char* expected;  // our result: the quoted text, or "error:<id>"
  const char* reason;
};

// Rows where we deliberately differ from the reference run (traditional mode).
const std::map<std::string, difference> differences = {
    {"own-atm-08", {"X=\"abc\"", "double-quoted text is a string term"}},
    {"own-atm-09", {"X=\"\"", "double-quoted text is a string term"}},
    {"own-atm-10", {"X=[97,98,99]", "back-quoted text is a code list, as in the default mode"}},
    {"own-err-22", {"error:end_of_file_in_block_comment@1", "lines count from 1; the reference says line 0"}},
    {"swiop-xfx-800-:=", {"X=(a:=b)", ":= is in our default table (990, xfx)"}},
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

TEST(ReaderReference, SyntaxCasesMatchTheReferenceWriteq) {
  auto table = reader_test::read_tsv(std::string(ARBOLEX_TESTDATA) + "/prolog-cases/syntax_extra.tsv");
  ASSERT_GT(table.rows.size(), 300u);
  int checked = 0;
  for (const auto& row : table.rows) {
    std::string id = table.field(row, "id");
    if (table.field(row, "setup") != "-") continue;  // needs op/3 or flags we do not have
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
    if (auto d = differences.find(id); d != differences.end()) expected = d->second.expected;
    if (expected.starts_with("error:") && expected.find('@') == std::string::npos) {
      EXPECT_EQ(outcome_text(r).substr(0, expected.size()), expected) << id << ": " << input;
    } else {
      EXPECT_EQ(outcome_text(r), expected) << id << ": " << input;
    }
    ++checked;
  }
  EXPECT_GT(checked, 280);
}

}  // namespace
