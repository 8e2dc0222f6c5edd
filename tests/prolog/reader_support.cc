/*
 * Turns tab-separated test data into decoded rows, renders read terms as quoted text, and runs
 * outside commands for the tests. A line is cut at its raw tabs first and each field decoded
 * afterwards, so an escaped tab stays inside its field. Rendering first extends the read names
 * with numbered ones for the anonymous variables and then hands both to the writer.
 */
#include "reader_support.h"

#include <fstream>
#include <sstream>
#include <unordered_set>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "prolog/writer.h"

extern char** environ;

namespace reader_test {

namespace {

std::string decode_field(std::string_view f) {
  std::string out;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '\\' || i + 1 == f.size()) {
      out += f[i];
      continue;
    }
    char c = f[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t tab = line.find('\t', start);
    // On the last field tab is npos, and the huge length tab - start is cut by substr to what is
    // left of the line.
    out.push_back(decode_field(std::string_view(line).substr(start, tab - start)));
    if (tab == std::string::npos) return out;
    start = tab + 1;
  }
}

}  // namespace

std::string tsv_table::field(const std::vector<std::string>& row, std::string_view column) const {
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i] == column) return i < row.size() ? row[i] : std::string();
  return {};
}

tsv_table read_tsv(const std::string& path) {
  tsv_table t;
  std::ifstream in(path);
  std::string line;
  if (std::getline(in, line)) t.columns = split_tabs(line);
  while (std::getline(in, line))
    if (!line.empty()) t.rows.push_back(split_tabs(line));
  return t;
}

prolog::variable_names name_anonymous(prolog::term t, prolog::variable_names names) {
  std::unordered_set<prolog::term> named;
  for (const auto& n : names) named.insert(n.var);
  // An explicit stack keeps deep terms off the call stack. Arguments are pushed last to first, so
  // the leftmost is popped first and f(_, g(_)) numbers its variables from left to right.
  std::vector<prolog::term> todo{t};
  int counter = 0;
  while (!todo.empty()) {
    prolog::term x = todo.back();
    todo.pop_back();
    if (prolog::is_var(x) && named.insert(x).second) names.push_back({"_" + std::to_string(++counter), x});
    if (prolog::is_compound(x))
      for (std::size_t i = x->arity; i-- > 0;) todo.push_back(x->arg(i));
  }
  return names;
}

std::string writeq(const prolog::read_outcome& r) {
  prolog::variable_names names = name_anonymous(r.value, r.names);
  prolog::write_options o;
  o.names = &names;
  return prolog::write_term(r.value, o);
}

bool run_program(const std::vector<std::string>& argv, const std::string& output_file) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return false;
  // A child ended by a signal has no exit status and counts as a failure.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool have_swipl() {
  // The static runs the command once per process; later calls reuse the answer.
  static const bool found = run_program({"swipl", "--version"}, "/dev/null");
  return found;
}

}  // namespace reader_test
