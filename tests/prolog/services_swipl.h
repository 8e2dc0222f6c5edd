// Runs SWI-Prolog, the reference oracle of the term-service tests, on a script and an input file.
// Started with an argument vector, not through a shell. Test-only: nothing in the product links it.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace arbolex_test {

// The standard output of `swipl --traditional` running `script` on a file holding `input` (its path
// is the first program argument), or nullopt when swipl cannot be run.
inline std::optional<std::string> run_swipl(const std::string& script, const std::string& input) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("arbolex-swipl-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path script_path = dir / "script.pl", input_path = dir / "input.txt", output_path = dir / "out.txt";
  std::ofstream(script_path) << script;
  std::ofstream(input_path) << input;
  pid_t child = ::fork();
  if (child == 0) {
    FILE* out = std::freopen(output_path.c_str(), "w", stdout);
    if (!out) ::_exit(126);
    std::string s = script_path.string(), i = input_path.string();
    const char* argv[] = {"swipl", "--traditional", "-q", s.c_str(), i.c_str(), nullptr};
    ::execvp("swipl", const_cast<char* const*>(argv));
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fs::remove_all(dir);
    return std::nullopt;
  }
  std::ostringstream text;
  text << std::ifstream(output_path).rdbuf();
  fs::remove_all(dir);
  return text.str();
}

}  // namespace arbolex_test
