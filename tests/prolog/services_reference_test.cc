// The goal cases of the reference data (tests/reference/<topic>/, with SWI-Prolog's answers) run against
// arithmetic, comparison, order, variants, type tests and =.. . A small goal runner executes the
// predicates these services implement; rows that need anything else are counted as skipped, by reason.
// A further set of tables in the same columns is checked too when ARBOLEX_EXTRA_REFERENCE names its folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "prolog/arith.h"
#include "prolog/order.h"
#include "prolog/reader.h"
#include "prolog/type_tests.h"
#include "prolog/univ.h"
#include "prolog/variant.h"
#include "prolog/writer.h"

namespace prolog {
namespace {

// Rows of our own tables where we knowingly answer differently from SWI-Prolog, and why, by goal.
const std::map<std::string, std::string> own_differences = {
    {"X is log2(8)", "log2/1 is one of our functions; SWI-Prolog 9.0.4 has none"},
    {"X is max_tagged_integer",
     "max_tagged_integer/0 is one of our functions; SWI-Prolog 9.0.4 has it only as a flag"},
    {"123456789012345678901234567890 =:= 123456789012345678901234567890.0",
     "integers and floats compare by exact value; SWI-Prolog 9.0.4 rounds the integer"},
    {"9007199254740993 =:= 9007199254740992.0",
     "integers and floats compare by exact value; SWI-Prolog 9.0.4 rounds the integer"},
    {"9007199254740993 > 9007199254740992.0",
     "integers and floats compare by exact value; SWI-Prolog 9.0.4 rounds the integer"},
    {"[a, b] =.. L", "lists are '.'/2 cells, as in the traditional mode"},
    {"atom('[]')", "'[]' reads as [], which is no atom"},
};

// Rows of the extra tables where we knowingly answer differently from SWI-Prolog, and why, by id.
const std::map<std::string, std::string> extra_differences = {
    {"own-big-23", "integers and floats compare by exact value; SWI-Prolog 9.0.4 rounds the integer"},
    {"own-big-24", "integers and floats compare by exact value; SWI-Prolog 9.0.4 rounds the integer"},
    {"own-cmp-06", "integers and floats compare by exact value; SWI-Prolog 9.0.4 rounds the integer"},
    {"own-cmp-07", "integers and floats compare by exact value; SWI-Prolog 9.0.4 rounds the integer"},
    {"own-type-16", "no rational numbers (1r3)"},
};

// Predicates the goal runner leaves out: they are not part of the system.
const std::set<std::string> absent_predicates = {
    "functor/3",     "arg/3",   "copy_term/2", "subsumes_term/2", "is_list/1",    "current_prolog_flag/2",
    "atom_length/2", "catch/3", "findall/3",   "length/2",        "atom_codes/2", "number_codes/2",
    "keysort/2",     "setof/3", "bagof/3",     "succ_or_fail/0",  "writeq/1",     "call/1",
    ";/2",           "->/2",    "\\+/1"};

// The result is both the key that run() dispatches on and the reason reported for a skipped goal.
// An atom counts as arity 0, so true gives true/0.
std::string indicator(term goal) {
  if (is_var(goal)) return "variable goal";
  return std::string(name_of(goal).name()) + "/" + std::to_string(is_compound(goal) ? goal->arity : 0);
}

// Bindings of the variables of one goal: a variable is bound at most once, to a term that may hold
// other variables, looked up again when used.
class goal_runner {
 public:
  // The fixed seed makes goals that draw random numbers repeat from run to run.
  explicit goal_runner(term_arena& arena) : arena_(arena), random_(1) {}

  enum class status { success, failure, error, skipped };
  // The error is filled in only for status::error and the reason only for status::skipped.
  struct outcome {
    status what;
    prolog_error error{};
    std::string reason{};
  };

  // Runs one goal and leaves its bindings in bindings_. Resolving the goal first lets the right
  // side of a conjunction see what the left side bound: in X is 1+2, X > 2 the second goal runs as
  // 3 > 2. A goal has at most one answer here, so there is no backtracking, and the first outcome
  // other than success is the outcome of the whole.
  outcome run(term goal) {
    goal = resolve(goal);
    if (is_compound(goal, atoms::comma, 2)) {
      outcome left = run(goal->arg(0));
      if (left.what != status::success) return left;
      return run(goal->arg(1));
    }
    std::string key = indicator(goal);
    // This comes before type_test, so a one-argument predicate on the list is skipped whatever
    // type_test would say of its name.
    if (absent_predicates.count(key) || is_var(goal)) return {status::skipped, {}, key};
    if (!is_callable(goal)) return {status::skipped, {}, "not callable"};
    std::string_view name = name_of(goal).name();
    if (is_compound(goal) && goal->arity == 1) {
      if (auto r = type_test(name, goal->arg(0))) return truth(*r);
    }
    if (!is_compound(goal) || goal->arity > 3) return {status::skipped, {}, key};
    // The null b of a one-argument goal is never used, as each key compared below ends in /2 or
    // /3.
    term a = goal->arg(0);
    term b = goal->arity > 1 ? goal->arg(1) : nullptr;
    if (key == "is/2") {
      auto v = evaluate(b, arena_, random_);
      if (!v) return {status::error, v.error()};
      // The left side is unified, not just bound, so 3 is 1+2 succeeds and 4 is 1+2 fails.
      return unify(a, *v);
    }
    static const std::map<std::string, arith_comparison, std::less<>> arithmetic = {
        {"</2", arith_comparison::less},        {">/2", arith_comparison::greater},
        {"=</2", arith_comparison::less_equal}, {">=/2", arith_comparison::greater_equal},
        {"=:=/2", arith_comparison::equal},     {"=\\=/2", arith_comparison::not_equal}};
    if (auto it = arithmetic.find(key); it != arithmetic.end()) {
      auto r = compare_arithmetic(it->second, a, b, arena_, random_);
      if (!r) return {status::error, r.error()};
      return truth(*r);
    }
    if (key == "==/2") return truth(identical(a, b));
    if (key == "\\==/2") return truth(!identical(a, b));
    if (key == "@</2") return truth(compare_standard(a, b) < 0);
    if (key == "@>/2") return truth(compare_standard(a, b) > 0);
    if (key == "@=</2") return truth(compare_standard(a, b) <= 0);
    if (key == "@>=/2") return truth(compare_standard(a, b) >= 0);
    if (key == "=@=/2") return truth(is_variant(a, b));
    if (key == "\\=@=/2") return truth(!is_variant(a, b));
    if (key == "compare/3") {
      // Only the computing use is run. With the order already bound, the predicate would also have
      // to validate it, which this runner leaves out.
      if (!is_var(a)) return {status::skipped, {}, "compare/3 checking its order argument"};
      int c = compare_standard(b, goal->arg(2));
      return unify(a, atom_term(atom::intern(c < 0 ? "<" : c > 0 ? ">" : "=")));
    }
    // Both sort by standard order, and only sort/2 drops duplicates: [b,a,b] becomes [a,b,b] with
    // msort/2 and [a,b] with sort/2. Sorting first brings equal items together, which std::unique
    // relies on.
    if (key == "msort/2" || key == "sort/2") {
      std::vector<term> items;
      term rest = a;
      for (; is_list_cell(rest); rest = rest->arg(1)) items.push_back(rest->arg(0));
      // The walk stops at the first term that is not a list cell. If that is not [], the list is
      // partial or no list at all, and the row is skipped.
      if (!is_nil(rest)) return {status::skipped, {}, "sorting a partial list"};
      std::stable_sort(items.begin(), items.end(), [](term x, term y) { return compare_standard(x, y) < 0; });
      if (key == "sort/2")
        items.erase(
            std::unique(items.begin(), items.end(), [](term x, term y) { return compare_standard(x, y) == 0; }),
            items.end());
      return unify(b, arena_.list(items));
    }
    if (key == "=../2") {
      // A bound left side is taken apart and its list unified with b. Only an unbound one makes b
      // the source, and only that direction can report an error.
      if (!is_var(a)) return unify(b, univ_decompose(a, arena_));
      auto t = univ_compose(b, arena_);
      if (!t) return {status::error, t.error()};
      return unify(a, *t);
    }
    if (key == "=/2") return unify(a, b);
    if (key == "\\=/2") {
      outcome u = unify(a, b);
      // A skipped unification has no known result, so it is passed on instead of being inverted.
      if (u.what == status::skipped) return u;
      return truth(u.what == status::failure);
    }
    return {status::skipped, {}, key};
  }

  // The value of a term under the bindings made so far.
  term resolve(term t) {
    // Bindings are followed to the end: with X bound to Y and Y bound to 3, X resolves to 3. This
    // terminates because bind() refuses a value that holds the variable itself.
    if (is_var(t)) {
      for (const auto& [var, value] : bindings_)
        if (var == t) return resolve(value);
      return t;
    }
    if (!is_compound(t)) return t;
    std::vector<term> args;
    // A compound is rebuilt only if an argument changed, compared by pointer. Otherwise the
    // original term is returned and the arena does not grow.
    bool changed = false;
    for (term a : t->args()) {
      args.push_back(resolve(a));
      changed |= args.back() != a;
    }
    return changed ? arena_.compound(name_of(t), args) : t;
  }

 private:
  static outcome truth(bool b) { return {b ? status::success : status::failure}; }

  // Only the unifications the rows need: a variable side, or two terms equal when ground.
  outcome unify(term a, term b) {
    // After this a variable on either side is known to be unbound, which bind() depends on to keep
    // one entry per variable.
    a = resolve(a);
    b = resolve(b);
    if (is_var(a)) return bind(a, b);
    if (is_var(b)) return bind(b, a);
    if (is_compound(a) && is_compound(b)) {
      if (!same_top(a, b)) return truth(false);
      // Each call resolves its arguments again, so an earlier binding counts for later ones: for
      // f(X,X) = f(1,2), X is bound to 1 and then 1 against 2 fails.
      for (std::size_t k = 0; k < a->arity; ++k) {
        outcome o = unify(a->arg(k), b->arg(k));
        if (o.what != status::success) return o;
      }
      return truth(true);
    }
    return truth(identical(a, b));
  }

  outcome bind(term var, term value) {
    // This must precede the occurs check, which holds for a variable and itself; X = X would
    // otherwise be skipped instead of succeeding.
    if (var == value) return truth(true);
    // Such a binding would make a cyclic term, on which resolve() would recurse without end.
    if (occurs(var, value)) return {status::skipped, {}, "binding a variable to a term holding it"};
    bindings_.emplace_back(var, value);
    return truth(true);
  }

  // Does not look through bindings_, so t must already be resolved, as it is when unify() calls
  // bind().
  static bool occurs(term var, term t) {
    if (t == var) return true;
    if (!is_compound(t)) return false;
    for (term a : t->args())
      if (occurs(var, a)) return true;
    return false;
  }

  // Borrowed from the caller and must outlive the runner; terms built while running or resolving
  // are allocated in it.
  term_arena& arena_;
  random_source random_;
  std::vector<std::pair<term, term>> bindings_;
};

std::string unescape(const std::string& field) {
  std::string out;
  for (std::size_t k = 0; k < field.size(); ++k) {
    if (field[k] == '\\' && k + 1 < field.size()) {
      char c = field[++k];
      out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    } else {
      out += field[k];
    }
  }
  return out;
}

// The first line with fields gives the column names, and each later line becomes a map from column
// to value. A row shorter than the header lacks the missing columns altogether, so at() on one of
// them throws. The split also yields no field after a final tab.
std::vector<std::map<std::string, std::string>> read_table(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::map<std::string, std::string>> rows;
  std::string line;
  std::vector<std::string> columns;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string f; std::getline(split, f, '\t');) fields.push_back(unescape(f));
    if (columns.empty()) {
      columns = fields;
      continue;
    }
    std::map<std::string, std::string> row;
    for (std::size_t k = 0; k < columns.size() && k < fields.size(); ++k) row[columns[k]] = fields[k];
    rows.push_back(row);
  }
  return rows;
}

// Empty when the outcome matches SWI-Prolog's answer, otherwise what differs.
std::string check_row(const std::map<std::string, std::string>& row, std::string& skip_reason) {
  // Two results come back: an empty return with skip_reason set means the row was not compared,
  // and an empty return without it means agreement. Goal, answer and computed terms share one
  // arena, so they can be compared directly.
  term_arena arena;
  auto goal = read_single_term(row.at("goal"), arena);
  if (goal.status != read_status::term) return "goal does not read";
  goal_runner runner(arena);
  auto got = runner.run(goal.value);
  const std::string& swi = row.at("swi");
  if (got.what == goal_runner::status::skipped) {
    skip_reason = got.reason;
    return {};
  }
  // rfind with position 0 can match only at the start, so this is a prefix test.
  if (swi == "cyclic" || swi.rfind("throw", 0) == 0) {
    skip_reason = "cyclic term or non-error exception";
    return {};
  }
  if (swi.rfind("error(", 0) == 0) {
    if (got.what != goal_runner::status::error) return "expected " + swi;
    auto formal = read_single_term(swi, arena);
    if (formal.status != read_status::term) return "answer does not read";
    // The first argument of error/2 is the formal term. For type_error(integer, a) the name must
    // be type_error, the expected type integer and the culprit a. An atom such as
    // instantiation_error has only its name to compare.
    term f = formal.value->arg(0);
    std::string kind(name_of(f).name());
    if (kind != got.error.name()) return "error " + got.error.describe() + ", expected " + swi;
    if (is_compound(f) && write_term(f->arg(0), {.quoted = false}) != got.error.expected)
      return "error " + got.error.describe() + ", expected " + swi;
    // A culprit holding variables is not compared, as the text of a variable depends on how it is
    // named.
    if (is_compound(f) && f->arity == 2 && is_ground(f->arg(1)) && write_term(f->arg(1)) != got.error.culprit)
      return "culprit " + got.error.describe() + ", expected " + swi;
    return {};
  }
  if (got.what == goal_runner::status::error) return "error " + got.error.describe() + ", expected " + swi;
  if (swi == "false") return got.what == goal_runner::status::failure ? "" : "succeeded, expected false";
  if (got.what != goal_runner::status::success) return "failed, expected " + swi;
  if (swi == "true") return {};
  // Bindings: Name = Value pairs, values in canonical form.
  auto answer = read_single_term(row.at("swi_canonical"), arena);
  if (answer.status != read_status::term) return "answer does not read";
  std::vector<term> pairs;
  // The answer is a right-nested conjunction: X=1, Y=2, Z=3 gives X=1 from the first cell and Y=2
  // from the second, and the final Z=3, being no comma term, ends the loop.
  for (term t = answer.value;; t = t->arg(1)) {
    if (!is_compound(t, atoms::comma, 2)) {
      pairs.push_back(t);
      break;
    }
    pairs.push_back(t->arg(0));
  }
  for (term pair : pairs) {
    term expected_var = pair->arg(0);
    // Goal and answer are read separately, so the same name stands for different variables in
    // each, and they are matched by name. A variable without a name leaves goal_var null and
    // returns below, before name is dereferenced.
    const std::string* name = find_name(answer.names, expected_var);
    term goal_var = nullptr;
    for (const auto& n : goal.names)
      if (name && n.name == *name) goal_var = n.var;
    if (!goal_var) return "answer names an unknown variable";
    term ours = runner.resolve(goal_var);
    // Unbound variables in the two values are never the same ones, so the test is for equality up
    // to renaming, not identity.
    if (!is_variant(ours, runner.resolve(pair->arg(1))))
      return *name + " = " + write_term(ours) + ", expected " + write_term(pair->arg(1));
  }
  return {};
}

// `key` names the column that identifies a row in `differences`.
void run_table(const std::string& file, const char* key, const std::map<std::string, std::string>& differences) {
  // A file that cannot be opened gives no rows, so the assertion below catches a wrong path as
  // well as an empty table.
  auto rows = read_table(file);
  ASSERT_FALSE(rows.empty()) << file;
  std::map<std::string, int> skipped;
  int checked = 0;
  for (const auto& row : rows) {
    const std::string& goal = row.at("goal");
    if (goal.find('"') != std::string::npos) {
      ++skipped["double-quoted text (a string here, codes in the reference's traditional mode)"];
      continue;
    }
    std::string reason;
    std::string problem = check_row(row, reason);
    // Skipped rows leave before the differences are looked up, so a listed row that the runner
    // cannot execute is not required to disagree.
    if (!reason.empty()) {
      ++skipped[reason];
      continue;
    }
    // A listed row must still disagree, which keeps the list from going stale. It does not count
    // as checked.
    if (differences.count(row.at(key))) {
      EXPECT_FALSE(problem.empty()) << row.at(key) << " now agrees: drop it from the differences";
      continue;
    }
    ++checked;
    EXPECT_TRUE(problem.empty()) << row.at(key) << ": " << goal << "\n  " << problem;
  }
  std::string summary;
  for (const auto& [reason, count] : skipped) summary += "\n  " + std::to_string(count) + " skipped: " + reason;
  std::cout << file << ": " << checked << " rows checked" << summary << "\n";
  // Guards against a table that passes because nearly everything was skipped: with 30 rows, at
  // least 11 must really be compared.
  EXPECT_GT(checked, static_cast<int>(rows.size()) / 3);
}

void run_own_table(const std::string& topic) {
  run_table(std::string(ARBOLEX_SOURCE_DIR) + "/tests/reference/" + topic + "/expected.tsv", "goal",
            own_differences);
}

void run_extra_table(const std::string& file) {
  // The skip below returns from this function only, not from the test that called it.
  std::string folder = ARBOLEX_EXTRA_REFERENCE;
  if (folder.empty() || !std::filesystem::exists(folder + "/" + file))
    GTEST_SKIP() << "no extra reference table " << file
                 << " (configure with -DARBOLEX_EXTRA_REFERENCE=FOLDER to check one)";
  run_table(folder + "/" + file, "id", extra_differences);
}

TEST(ServicesReference, Arithmetic) { run_own_table("arithmetic"); }
TEST(ServicesReference, StandardOrderAndVariants) { run_own_table("order"); }
TEST(ServicesReference, UnivAndTypeTests) { run_own_table("univ_types"); }
TEST(ServicesReference, SimpleUnifications) { run_own_table("unify"); }

TEST(ServicesReference, ExtraTables) {
  for (const char* file : {"arith.tsv", "order.tsv", "univ_types.tsv", "unify.tsv"}) {
    SCOPED_TRACE(file);
    run_extra_table(file);
    // Without this the loop would go on to the next table after a skip. The first table not found
    // therefore ends the test.
    if (IsSkipped()) return;
  }
}

}  // namespace
}  // namespace prolog
