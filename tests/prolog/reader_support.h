// Helpers shared by the reader and writer tests: reading test data, naming anonymous variables the
// way the reference output does, and the quoted text of a read term.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "prolog/reader.h"
#include "prolog/term.h"

namespace reader_test {

// A tab-separated file with a header line; fields decoded (\\ \t \n \r).
struct tsv_table {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
  std::string field(const std::vector<std::string>& row, std::string_view column) const;
};
tsv_table read_tsv(const std::string& path);

// `names` followed by _1, _2, ... for the variables of `t` that have no name, in order of first
// occurrence.
prolog::variable_names name_anonymous(prolog::term t, prolog::variable_names names);

// The quoted text of `t` with its read names, anonymous variables as _1, _2, ...
std::string writeq(const prolog::read_outcome& r);

// Runs a command without a shell; true when it exits with status 0. Output goes to `output_file`.
bool run_program(const std::vector<std::string>& argv, const std::string& output_file);

// Whether the reference system is installed.
bool have_swipl();

}  // namespace reader_test
