// Whole student-style programs against SWI-Prolog's answers (tests/reference/programs): the answers
// at the main tree's success leaves, in tree order, and the error that ends the run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "prolog/reader.h"
#include "prolog/variant.h"
#include "prolog/writer.h"
#include "resolucion_fixture.h"

namespace resolucion {
namespace {

using prolog::term;

// Ends in a slash because file names are appended to it directly.
const std::string topic = std::string(ARBOLEX_SOURCE_DIR) + "/tests/reference/programs/";

// A file that cannot be opened gives an empty string, not an error; for the two tables the size
// checks in the test catch that.
std::string contents(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Stops at the first result that is not a term, so a syntax error ends the list just as the end of
// the text does. The terms are built in the caller's arena, which has to outlive them.
std::vector<term> terms_of(const std::string& text, prolog::term_arena& arena) {
  std::vector<term> out;
  prolog::term_reader reader(text, arena);
  for (auto read = reader.next(); read.status == prolog::read_status::term; read = reader.next())
    out.push_back(read.value);
  return out;
}

// Unreadable text is reported and replaced by [], so callers always get a term to work with.
// ASSERT cannot be used here, as it needs a function returning void.
term read_text(const std::string& text, prolog::term_arena& arena) {
  auto read = prolog::read_single_term(text, arena);
  EXPECT_EQ(read.status, prolog::read_status::term) << text;
  return read.status == prolog::read_status::term ? read.value : prolog::atom_term(prolog::atoms::nil);
}

// An answer "{X/1,Y/f(_G3)}" as the term a(1, f(_)) the generator writes; a for no pairs.
term answer_term(const std::string& text, prolog::term_arena& arena) {
  std::vector<term> values;
  term t = read_text(text, arena);
  // The pairs are nested to the right: {X/1,Y/2} holds ','(X/1, Y/2). The loop takes the 1 from
  // the left side, then stops at Y/2, which is no comma term, and the line after it adds the 2. A
  // bare {} is an atom and skips all this.
  if (prolog::is_compound(t, prolog::atoms::curly, 1)) {
    for (t = t->arg(0); prolog::is_compound(t, prolog::atoms::comma, 2); t = t->arg(1))
      values.push_back(t->arg(0)->arg(1));
    values.push_back(t->arg(1));
  }
  const prolog::atom a = prolog::atom::intern("a");
  return values.empty() ? prolog::atom_term(a) : arena.compound(a, values);
}

TEST(ReferencePrograms, AnswersInTreeOrderAndTheErrorThatEndsTheRun) {
  prolog::term_arena arena;
  const std::string cases_text = contents(topic + "goals.txt");
  const std::string expected_text = contents(topic + "expected.txt");
  const std::vector<term> cases = terms_of(cases_text, arena);
  const std::vector<term> expected = terms_of(expected_text, arena);
  // Cases and expected results are paired by position, so their counts must match before either is
  // indexed.
  ASSERT_GT(cases.size(), 20u);
  ASSERT_EQ(cases.size(), expected.size());
  testing::settings deep;
  deep.nivel = 40;
  int errors = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // A case holds the program's file name, then the goal as a string without the ":-" and the
    // final period.
    const std::string program = contents(topic + std::string(prolog::name_of(cases[i]->arg(0)).name()));
    ASSERT_TRUE(prolog::is_string(cases[i]->arg(1)));
    const std::string goal = *cases[i]->arg(1)->text;
    const display_tree tree = testing::tree_of(testing::build(program, ":- " + goal + ".", deep));
    std::vector<term> ours;
    const std::vector<bool> main = testing::in_main_tree(tree);
    for (const auto& n : tree.nodes)
      if (main[static_cast<std::size_t>(n.numero) - 1] && n.fin == end_mark::exito)
        ours.push_back(answer_term(n.respuesta, arena));
    std::vector<term> theirs;
    for (term l = expected[i]->arg(1); prolog::is_list_cell(l); l = l->arg(1)) theirs.push_back(l->arg(0));
    // Must stop the test on a mismatch, since the next loop indexes both lists with one counter.
    ASSERT_EQ(ours.size(), theirs.size()) << goal;
    for (std::size_t k = 0; k < ours.size(); ++k)
      EXPECT_TRUE(prolog::is_variant(ours[k], theirs[k])) << goal << "\n  ours:  " << prolog::write_term(ours[k])
                                                          << "\n  swipl: " << prolog::write_term(theirs[k]);
    // A first_error of 0 means that no leaf failed with an error, which the table writes as the
    // atom none.
    const tree_summary summary = resumen(tree);
    const term error = summary.first_error ? read_text(summary.first_error_term, arena)
                                           : prolog::atom_term(prolog::atom::intern("none"));
    EXPECT_TRUE(prolog::is_variant(error, expected[i]->arg(2)))
        << goal << "\n  ours:  " << prolog::write_term(error)
        << "\n  swipl: " << prolog::write_term(expected[i]->arg(2));
    errors += summary.first_error != 0;
  }
  EXPECT_GT(errors, 8);  // the cases must exercise the errors that end runs
}

}  // namespace
}  // namespace resolucion
