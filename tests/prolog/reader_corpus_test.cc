// The reader and quoted writer on a real corpus: every clause of the reference system's own library
// files that read with the default operators must come out exactly as the reference writes it.
// The expected text is produced at test time by reader_corpus.pl into the build directory.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "prolog/reader.h"
#include "prolog/text_file.h"
#include "prolog/utf8.h"
#include "prolog/writer.h"
#include "reader_support.h"

namespace {

using namespace prolog;
namespace fs = std::filesystem;

const char* library_dir = "/usr/lib/swi-prolog/library";

// Deliberate differences, left out by reader_corpus.pl (marked SKIP-TERM) rather than compared:
// - dicts (Tag{k:v}): our term model has no dicts;
// - compounds without arguments (f()): a compound has at least one argument here.
// Files the reference itself cannot read with the default operators are skipped whole (SKIP).

TEST(ReaderCorpus, LibraryClausesMatchTheReference) {
  if (!reader_test::have_swipl() || !fs::is_directory(library_dir)) GTEST_SKIP() << "swipl is not installed";
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(library_dir))
    if (e.is_regular_file() && e.path().extension() == ".pl") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  std::string dir = std::string(ARBOLEX_BINARY_DIR) + "/reader_corpus";
  fs::create_directories(dir);
  std::string list = dir + "/files.txt", expected_file = dir + "/expected.txt";
  {
    std::ofstream out(list);
    for (const auto& f : files) out << f << "\n";
  }
  ASSERT_TRUE(reader_test::run_program(
      {"swipl", "--traditional", "-g", "main", "-t", "halt",
       std::string(ARBOLEX_SOURCE_DIR) + "/tests/prolog/reader_corpus.pl", list, expected_file},
      dir + "/swipl.log"));
  std::ifstream in(expected_file);
  std::string line;
  std::vector<std::pair<std::string, std::vector<std::string>>> sections;
  while (std::getline(in, line)) {
    if (line.starts_with("FILE ") && std::find(files.begin(), files.end(), line.substr(5)) != files.end())
      sections.push_back({line.substr(5), {}});
    else if (line.starts_with("SKIP ") && std::find(files.begin(), files.end(), line.substr(5)) != files.end())
      continue;
    else if (!sections.empty()) sections.back().second.push_back(line);
  }
  ASSERT_GT(sections.size(), 200u);
  std::size_t compared = 0, mismatches = 0;
  for (const auto& [file, expected] : sections) {
    auto text = read_text_file(file);
    ASSERT_TRUE(text) << file;
    term_arena arena;
    term_reader reader(*text, arena);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      read_outcome r = reader.next();
      if (expected[i] == "SKIP-TERM") continue;
      std::string ours = r.status == read_status::term ? reader_test::writeq(r)
                         : r.status == read_status::error
                             ? "error:" + r.error.id + "@" + std::to_string(r.error.line)
                             : "end of file";
      ++compared;
      if (ours == expected[i]) continue;
      if (++mismatches <= 20)
        ADD_FAILURE() << file << " term " << i + 1 << "\n ours: " << ours << "\n  ref: " << expected[i];
    }
  }
  EXPECT_EQ(mismatches, 0u) << "of " << compared << " terms";
  EXPECT_GT(compared, 15000u);
}

}  // namespace
