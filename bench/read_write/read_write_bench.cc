// Reads a file of clauses term by term, and reads it again writing every term back in quoted form;
// prints the best time of each over several runs as MB/s of input.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "prolog/reader.h"
#include "prolog/text_file.h"
#include "prolog/utf8.h"
#include "prolog/writer.h"

namespace {

using namespace prolog;
using clock_type = std::chrono::steady_clock;

struct pass_result {
  double seconds;
  std::size_t terms;
  std::size_t output_bytes;
};

// The clock covers setting up the arena and reader as well as the reading. The arena is new for
// each pass, and it is released only after the seconds are taken, so its release is not timed.
pass_result one_pass(const std::string& text, bool write_back) {
  auto start = clock_type::now();
  term_arena arena;
  term_reader reader(text, arena);
  std::string out;
  std::size_t terms = 0;
  while (true) {
    read_outcome r = reader.next();
    if (r.status == read_status::end_of_file) break;
    // Any outcome that is neither a term nor the end is skipped uncounted; only end_of_file leaves
    // the loop.
    if (r.status != read_status::term) continue;
    ++terms;
    if (write_back) {
      write_term(out, r.value, {.quoted = true, .names = &r.names});
      // The space keeps the end dot apart from a term that finishes in a symbol character: +
      // followed directly by a dot would read as one atom.
      out += " .\n";
    }
  }
  double seconds = std::chrono::duration<double>(clock_type::now() - start).count();
  return {seconds, terms, out.size()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE [RUNS]\n", argv[0]);
    return 2;
  }
  // atoi gives 0 for text that is not a number, so "abc" or 0 still makes one run and the best
  // times never stay at 1e300.
  int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  auto text = read_text_file(argv[1]);
  if (!text) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  double mb = static_cast<double>(text->size()) / 1e6;
  double best_read = 1e300, best_both = 1e300;
  pass_result last{};
  for (int i = 0; i < runs; ++i) {
    best_read = std::min(best_read, one_pass(*text, false).seconds);
    last = one_pass(*text, true);
    best_both = std::min(best_both, last.seconds);
  }
  std::printf("terms %zu\nread_mb_s %.2f\nread_write_mb_s %.2f\n", last.terms, mb / best_read, mb / best_both);
  return 0;
}
