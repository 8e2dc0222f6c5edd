/*
 * Checks how clauses and goals are turned from text into records, and how their variables are
 * named. Text is written to a temporary folder, read back and parsed into a term arena, and the
 * resulting heads, bodies and name lists are compared as printed text. Later tests call the naming
 * functions directly, first for the level suffix and the generated names, then for renaming a
 * whole program. Terms belong to the arena, so each test declares it before the records that point
 * into it.
 */
#include <gtest/gtest.h>

#include "prolog/reader.h"
#include "resolucion/hbvs.h"
#include "resolucion/naming.h"
#include "resolucion/source_file.h"
#include "resolucion_fixture.h"

namespace resolucion {
namespace {

// The text of the file `name` (".pl" appended) that a test wrote.
std::string source_of(const testing::files& f, const std::string& name) {
  // std::get throws if the source could not be read, which fails the test at once.
  return std::get<std::string>(leer_fuente(f.path(name)));
}

// The order of the list is kept, so the expected strings also fix that order: generated names
// first, then the user's in order of appearance.
std::string names_of(const prolog::variable_names& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : " ") + n.name;
  return out;
}

// The ending is compared with case: "fam.PL" does not count as having it and gets a second one.
TEST(Hbvs, FileNames) {
  EXPECT_EQ(nombre_completo("fam"), "fam.pl");
  EXPECT_EQ(nombre_completo("fam.pl"), "fam.pl");
  EXPECT_EQ(nombre_completo("fam.PL"), "fam.PL.pl");
}

TEST(Hbvs, ProgramRecords) {
  testing::files f;
  // Five clauses, one for each shape: anonymous variables in head and body, a cut inside a
  // disjunction, a directive, a grammar rule, and a nested conjunction.
  f.write("p.pl", "p(X, _) :- q(X, _), !.\np :- (a ; !).\n:- foo.\ns --> t.\nr(Y) :- (a, b), c.\n");
  prolog::term_arena arena;
  auto read = leer_programa("p", source_of(f, "p"), arena);
  ASSERT_TRUE(std::holds_alternative<programa>(read));
  const auto& program = std::get<programa>(read);
  ASSERT_EQ(program.size(), 5u);

  const hbv& first = program[0];
  EXPECT_EQ(first.numero, 1);
  // Generated names run on from head to body, so the two anonymous variables of this clause stay
  // distinct as _A and _B.
  EXPECT_EQ(a_atomico(first.cabeza, first.nombres), "p(X,_A)");
  EXPECT_EQ(testing::join(sust_var(first.cuerpo, first.nombres)), "q(X,_B), !");
  EXPECT_EQ(names_of(first.nombres), "_A _B X");
  EXPECT_TRUE(first.tiene_corte);

  EXPECT_EQ(program[1].cuerpo.size(), 1u);
  EXPECT_TRUE(program[1].tiene_corte);  // a ! inside a disjunction cuts its clause
  EXPECT_EQ(program[2].numero, 3);
  // A directive is kept as a clause whose head is the whole term and whose body is empty. It still
  // takes a number, as does the grammar rule after it, which is stored untranslated.
  EXPECT_EQ(a_atomico(program[2].cabeza, {}), ":-foo");
  EXPECT_TRUE(program[2].cuerpo.empty());
  EXPECT_EQ(a_atomico(program[3].cabeza, {}), "s-->t");
  // The body (a, b), c gives the two literals (a, b) and c.
  EXPECT_EQ(program[4].cuerpo.size(), 2u);  // only the right-hand spine is flattened
}

// A ! reaches its clause through conjunctions, disjunctions and if-then-else, not through the opaque
// call/1, \+ and findall/3.
TEST(Hbvs, CutsThatReachTheClause) {
  testing::files f;
  f.write("c.pl",
          "a :- p, (q ; (r, !)).\n"
          "b :- (p -> ! ; q).\n"
          "c :- call(!).\n"
          "d :- \\+ !.\n"
          "e :- findall(X, (p(X), !), _).\n"
          "f :- (p ; q), r.\n");
  prolog::term_arena arena;
  auto read = leer_programa("c", source_of(f, "c"), arena);
  ASSERT_TRUE(std::holds_alternative<programa>(read));
  std::string cutting;
  // Gathers the heads of the clauses marked as cutting, so one string checks all six: a and b must
  // appear, c to f must not.
  for (const hbv& clause : std::get<programa>(read))
    if (clause.tiene_corte) cutting += a_atomico(clause.cabeza, clause.nombres);
  EXPECT_EQ(cutting, "ab");
}

TEST(Hbvs, GoalNames) {
  testing::files f;
  f.write("g1.pl", ":- p(X, _, Y).\n");
  // The second line is not a valid term, so this goal can be read only if reading stops after the
  // first term.
  f.write("g2.pl", ":- q(X1, Y).\nnever read(.\n");
  prolog::term_arena arena;
  auto g1 = std::get<objetivo>(leer_objetivo("g1", source_of(f, "g1"), arena));
  EXPECT_EQ(names_of(g1.nombres), "_A X Y");
  ASSERT_EQ(g1.literales.size(), 1u);
  EXPECT_EQ(a_atomico(g1.literales[0], g1.nombres), "p(X,_A,Y)");
  auto g2 = std::get<objetivo>(leer_objetivo("g2", source_of(f, "g2"), arena));
  // A written name that ends in a digit gets a letter, so X1 becomes X1A; the cases below skip
  // letters already taken.
  EXPECT_EQ(names_of(g2.nombres), "X1A Y");

  // Names the user wrote are never given to another variable.
  const std::pair<const char*, const char*> taken[] = {
      {":- p(_A, _).", "_B _A"},
      {":- p(_, _B, _, _A).", "_C _D _B _A"},
      {":- p(X1, X1A, X1B).", "X1C X1A X1B"},
  };
  for (auto [goal, names] : taken) {
    f.write("g3.pl", goal);
    EXPECT_EQ(names_of(std::get<objetivo>(leer_objetivo("g3", source_of(f, "g3"), arena)).nombres), names) << goal;
  }
}

// A level is appended so that no two (name, level) pairs give the same text.
TEST(Hbvs, LevelNamesNeverCoincide) {
  // X at level 11 and X1 at level 1 would both be X11 by plain joining. A name that ends in a
  // digit or an underscore therefore gets an underscore first, giving X1_1.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"X", 3, "X3"},   {"_A", 12, "_A12"}, {"Lista", 1, "Lista1"}, {"X1", 1, "X1_1"},
      {"X", 11, "X11"}, {"X_", 1, "X__1"},  {"X1_", 1, "X1__1"},    {"_1", 2, "_1_2"},
  };
  for (auto [name, level, expected] : cases) EXPECT_EQ(nombre_de_nivel(name, level), expected) << name << level;
}

// Past _Z the names stay variable names: _AA, _AB, ... like spreadsheet columns.
TEST(Hbvs, GeneratedNamesGoPastZ) {
  // There are 26 one-letter names and 676 two-letter ones, so counter 701 is the last of them,
  // _ZZ, and 702 starts the three-letter names.
  const std::pair<int, const char*> cases[] = {{0, "_A"},   {25, "_Z"},  {26, "_AA"},  {27, "_AB"},
                                               {51, "_AZ"}, {52, "_BA"}, {701, "_ZZ"}, {702, "_AAA"}};
  for (auto [counter, expected] : cases) {
    // The call advances its argument, so it works on a copy and the starting value stays available
    // for the check.
    int n = counter;
    EXPECT_EQ(incrementar_contador(n), expected);
    EXPECT_EQ(n, counter + 1);
  }
  // The 27th anonymous variable of a goal, and its display, read back as a variable.
  prolog::term_arena arena;
  std::string text = "p(";
  // Counters 0 to 27 name these 28 variables, so the last three are _Z, _AA and _AB.
  for (int i = 0; i < 28; ++i) text += i ? ",_" : "_";
  auto read = prolog::read_single_term(text + ")", arena);
  auto names = completar_nv(read.value, read.names);
  const std::string shown = a_atomico(read.value, names);
  EXPECT_TRUE(shown.ends_with(",_Z,_AA,_AB)")) << shown;
  auto again = prolog::read_single_term(shown, arena);
  ASSERT_EQ(again.status, prolog::read_status::term);
  // Finding 28 names again shows that none was repeated and none read back as an atom.
  EXPECT_EQ(again.names.size(), 28u);
}

TEST(Hbvs, RenamingCarriesTheLevel) {
  prolog::term_arena arena;
  auto read = prolog::read_single_term("p(X, _) :- q(X)", arena);
  hbv clause = tokenizar_termino(1, read.value, completar_nv(read.value, read.names));
  programa program{clause};
  // Two renamings at the same level print alike but must make different variables, so the checks
  // below compare term pointers as well as text.
  auto once = renombrar_programa(12, program, arena);
  auto twice = renombrar_programa(12, program, arena);
  EXPECT_EQ(names_of(once[0].nombres), "_A12 X12");
  EXPECT_EQ(a_atomico(once[0].cabeza, once[0].nombres), "p(X12,_A12)");
  EXPECT_EQ(a_atomico(twice[0].cabeza, twice[0].nombres), "p(X12,_A12)");
  EXPECT_NE(once[0].cabeza->arg(0), twice[0].cabeza->arg(0));
  EXPECT_NE(once[0].cabeza->arg(0), clause.cabeza->arg(0));
  // Within one copy the head and the body must still share X; otherwise a binding made through the
  // head would not reach the body.
  EXPECT_EQ(once[0].cuerpo[0]->arg(0), once[0].cabeza->arg(0));
  EXPECT_EQ(names_of(clause.nombres), "_A X");  // the program itself is unchanged
}

}  // namespace
}  // namespace resolucion
