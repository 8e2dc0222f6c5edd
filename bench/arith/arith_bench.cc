// Evaluation speed of is/2 on a generated corpus of mixed expressions (small integers, floats, big
// integers), and the heap allocations made per small-integer evaluation.
// Usage: bench_arith --corpus FILE    writes the corpus (one expression per line, ending in a dot)
//        bench_arith FILE RUNS        prints evals_per_s, small_evals_per_s, allocations_per_small_eval
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "counting_new.h"
#include "prolog/arith.h"
#include "prolog/reader.h"

namespace {

using namespace prolog;
using clock_type = std::chrono::steady_clock;

std::string pick(random_source& r, std::initializer_list<const char*> items) {
  return items.begin()[r.below(items.size())];
}

std::string small_expression(random_source& r, int depth) {
  if (depth == 0) return std::to_string(static_cast<int>(r.below(200)) - 100);
  std::string op = pick(r, {"+", "-", "*", "+", "-", "max", "min", "//", "mod", "abs"});
  std::string a = small_expression(r, depth - 1), b = small_expression(r, depth - 1);
  if (op == "max" || op == "min") return op + "(" + a + ", " + b + ")";
  if (op == "abs") return "abs(" + a + ")";
  if (op == "//" || op == "mod") return "(" + a + ") " + op + " " + std::to_string(1 + r.below(9));
  return "(" + a + ") " + op + " (" + b + ")";
}

std::string float_expression(random_source& r, int depth) {
  if (depth == 0) return pick(r, {"1.5", "2.25", "0.1", "3", "pi", "e", "7"});
  std::string op = pick(r, {"+", "*", "/", "sqrt", "sin", "exp", "**"});
  std::string a = float_expression(r, depth - 1), b = float_expression(r, depth - 1);
  if (op == "sqrt") return "sqrt(abs(" + a + "))";
  if (op == "sin") return "sin(" + a + ")";
  if (op == "exp") return "exp(" + a + " / 100)";
  if (op == "**") return "(" + a + ") ** 2";
  return "(" + a + ") " + op + " (" + b + ")";
}

std::string big_expression(random_source& r) {
  return "(2 ** " + std::to_string(64 + r.below(100)) + " + " + std::to_string(r.below(1000)) + ") * " +
         std::to_string(3 + r.below(1000)) + " // 7 - 10 ** 20";
}

// The corpus starts with the small-integer expressions, so the bench can time them apart.
constexpr int small_count = 1400, float_count = 300, big_count = 300;

void write_corpus(const char* path) {
  random_source r(2026);
  std::ofstream out(path);
  for (int k = 0; k < small_count; ++k) out << small_expression(r, 2 + static_cast<int>(r.below(3))) << " .\n";
  for (int k = 0; k < float_count; ++k) out << float_expression(r, 2 + static_cast<int>(r.below(2))) << " .\n";
  for (int k = 0; k < big_count; ++k) out << big_expression(r) << " .\n";
}

// Best evaluations per second over `runs` passes of the expressions.
// Each pass makes its results in an arena of its own, as one tree build does.
double rate(const std::vector<term>& expressions, int runs, random_source& random) {
  double best = 0;
  for (int run = 0; run < runs; ++run) {
    constexpr int repeats = 50;
    auto start = clock_type::now();
    for (int k = 0; k < repeats; ++k) {
      term_arena arena;
      for (term e : expressions)
        if (!evaluate(e, arena, random).ok()) std::abort();
    }
    double seconds = std::chrono::duration<double>(clock_type::now() - start).count();
    best = std::max(best, repeats * expressions.size() / seconds);
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--corpus") {
    write_corpus(argv[2]);
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_arith --corpus FILE | bench_arith FILE RUNS\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream text;
  text << in.rdbuf();
  std::string source = text.str();
  term_arena corpus_arena;
  term_reader reader(source, corpus_arena);
  std::vector<term> all;
  for (read_outcome r = reader.next(); r.status != read_status::end_of_file; r = reader.next())
    if (r.status == read_status::term) all.push_back(r.value);
  if (all.size() != small_count + float_count + big_count) {
    std::fprintf(stderr, "unexpected corpus\n");
    return 1;
  }
  std::vector<term> small(all.begin(), all.begin() + small_count);
  int runs = std::atoi(argv[2]);
  random_source random(1);
  double all_rate = rate(all, runs, random);
  double small_rate = rate(small, runs, random);

  term_arena counted;
  evaluate(small.front(), counted, random);  // the arena's first block
  std::size_t before = counting_new::allocations();
  for (term e : small) evaluate(e, counted, random);
  double per_eval = static_cast<double>(counting_new::allocations() - before) / small.size();
  std::printf("evals_per_s %.0f\nsmall_evals_per_s %.0f\nallocations_per_small_eval %.4f\n", all_rate, small_rate,
              per_eval);
  return 0;
}
