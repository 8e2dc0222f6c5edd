// The built-in predicates and the output predicates against SWI-Prolog's answers, from the tables in
// tests/reference/builtins and tests/reference/output (goals, generate.pl, the expected file it wrote).
// A goal's tree gives its answers at its success leaves in tree order, up to the first error leaf,
// which ends the run as in Prolog; the output goals' printed text must match byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "resolucion_fixture.h"

namespace resolucion {
namespace {

// Goals where we knowingly answer otherwise than SWI-Prolog, and why.
const std::map<std::string, std::string> differences = {
    {"functor([a], N, A)", "a list cell is '.'/2 here, as =.. shows it; SWI-Prolog 7 and later name it '[|]'"},
    {"term_to_atom(f(X, 'A b'), A)",
     "the text names the variable as this system does (_G...), SWI-Prolog as _123"},
    {"writeq('[]')", "'[]' and [] are one atom here; in SWI-Prolog 7 and later [] is a reserved symbol"},
    {"length(L, 100000000000000000000)",
     "refused before it is made, as resource_error(memory); SWI-Prolog runs out of stack making it"},
    {"format(\"~a|~w|~q~n\", [[], [], []])",
     "[] is an atom here, so ~a takes it; SWI-Prolog 7 and later refuse it"},
    {"put_char(1)", "a type error, as for any non-character; SWI-Prolog takes the integer as a character code"},
};

struct reference_case {
  std::string goal;
  std::string expected;  // the lines between "goal:" and "end"
};

std::vector<reference_case> read_expected(const std::string& topic) {
  std::ifstream in(std::string(ARBOLEX_SOURCE_DIR) + "/tests/reference/" + topic + "/expected.txt");
  std::vector<reference_case> cases;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("goal: ", 0) == 0) cases.push_back({line.substr(6), ""});
    else if (line != "end" && !cases.empty()) cases.back().expected += line + "\n";
  }
  return cases;
}

// Our names for the variables a step made (_G12, _A1, ...) as the generator names them: _G1, _G2, ...
// in order of first appearance in the answers of one goal. Quoted text is left alone.
std::string canonical_fresh_names(const std::string& text) {
  std::string out;
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '\'' || c == '"') {
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != c) j += text[j] == '\\' ? 2 : 1;
      out.append(text, i, j + 1 - i);
      i = j + 1;
      continue;
    }
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t j = i;
      while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
      std::string word = text.substr(i, j - i);
      if (word[0] == '_') {
        auto it = std::find(seen.begin(), seen.end(), word);
        if (it == seen.end()) it = seen.insert(seen.end(), word);
        word = "_G" + std::to_string(it - seen.begin() + 1);
      }
      out += word;
      i = j;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

// The goal's answers and its first error, in the generator's lines.
std::string our_answers(const display_tree& tree) {
  std::string out;
  for (const auto& node : tree.nodes) {
    if (node.fin == end_mark::error) return out + "error: " + (node.error ? node.error->termino : "") + "\n";
    if (node.fin == end_mark::exito) out += node.respuesta + "\n";
  }
  return out;
}

// The printed text as ~q writes a string, then the outcome.
std::string as_quoted_string(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else if (c == '"' || c == '\\') out += std::string("\\") + c;
    else out += c;
  }
  return out + "\"";
}

std::string our_output(const testing::build_output& built) {
  const display_tree& tree = testing::tree_of(built);
  std::string text, outcome = "fails\n";
  for (const auto& piece : tree.salida) text += piece.texto;
  for (const auto& node : tree.nodes) {
    if (node.fin == end_mark::error) {
      outcome = "error: " + (node.error ? node.error->termino : "") + "\n";
      break;
    }
    if (node.fin == end_mark::exito) {
      outcome = "";
      break;
    }
  }
  return "text: " + as_quoted_string(text) + "\n" + outcome;
}

// Equal to SWI-Prolog's, or different where a difference is known (so that a fix is noticed).
void check(const reference_case& c, const std::string& ours) {
  if (differences.contains(c.goal))
    EXPECT_NE(ours, c.expected) << c.goal << " now agrees: " << differences.at(c.goal);
  else EXPECT_EQ(ours, c.expected) << c.goal;
}

TEST(BuiltinsReference, AnswersAndErrorsAreSwiPrologs) {
  auto cases = read_expected("builtins");
  ASSERT_GT(cases.size(), 200u);
  testing::settings s;
  s.nivel = 50;
  int agree = 0;
  for (const auto& c : cases) {
    std::string ours =
        canonical_fresh_names(our_answers(testing::tree_of(testing::build("", ":- " + c.goal + ".", s))));
    check(c, ours);
    agree += ours == c.expected;
  }
  RecordProperty("agree", agree);
  std::cout << agree << " of " << cases.size() << " goals agree\n";
}

TEST(BuiltinsReference, OutputIsSwiPrologsByteForByte) {
  auto cases = read_expected("output");
  ASSERT_GT(cases.size(), 50u);
  int agree = 0;
  for (const auto& c : cases) {
    std::string ours = our_output(testing::build("", ":- " + c.goal + ".", {}));
    check(c, ours);
    agree += ours == c.expected;
  }
  std::cout << agree << " of " << cases.size() << " goals agree\n";
}

}  // namespace
}  // namespace resolucion
