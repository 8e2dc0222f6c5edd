// Round trip on generated terms: the quoted text of a term reads back as the same term (up to variable
// renaming), and the reference system writes what it reads from that text exactly as we do.
#include <filesystem>
#include <fstream>
#include <random>
#include <unordered_map>

#include <gtest/gtest.h>

#include "prolog/reader.h"
#include "prolog/writer.h"
#include "reader_support.h"

namespace {

using namespace prolog;

// Random terms over the corners of the syntax: operators of every type and priority, negative
// numbers, atoms that need quotes or brackets, nested lists and curly terms.
class term_generator {
 public:
  // The four variables are made once and reused by all terms of this generator, so a variable can
  // occur several times in a term and one name table fits them all. The arena is held by reference
  // and must outlive the generator.
  term_generator(term_arena& arena, unsigned seed) : arena_(arena), random_(seed) {
    for (int i = 0; i < 4; ++i) vars_.push_back(arena.variable());
  }

  term make(int depth) {
    // At depth 0 or below the pick is 0 to 3, which are the leaf cases, and this ends the
    // recursion. Above that, 4 to 6 give operators and 9 to 11 ordinary compounds.
    int pick = pick_below(depth <= 0 ? 4 : 12);
    switch (pick) {
      case 0: return atom_term(atom::intern(pick_of(atom_pool)));
      case 1: return number();
      case 2: return vars_[pick_below(vars_.size())];
      case 3: return arena_.string(pick_of(string_pool));
      case 4:
      case 5:
      case 6: return operator_term(depth);
      case 7: {
        std::vector<term> items(1 + pick_below(3));
        for (term& t : items) t = make(depth - 1);
        // One list in three gets a random tail instead of nil, giving forms like [a|b] or a tail
        // that is a variable. If the tail is itself a list, the result is just a longer list.
        return arena_.list(items, pick_below(3) == 0 ? make(depth - 1) : atom_term(atoms::nil));
      }
      case 8: return arena_.compound(atoms::curly, {make(depth - 1)});
      default: {
        std::vector<term> args(1 + pick_below(3));
        for (term& t : args) t = make(depth - 1);
        // The name comes from the full atom pool, so operators also turn up with an argument count
        // they are not declared for, such as is with three arguments.
        return arena_.compound(atom::intern(pick_of(atom_pool)), args);
      }
    }
  }

  const std::vector<term>& variables() const { return vars_; }

 private:
  static constexpr const char* atom_pool[] = {"a",           "[]",  "{}",  "|",  ",",   ";",   "!",  "",
                                              "hello world", "A",   "_x",  "-",  "+",   "\\+", ":-", "is",
                                              "dynamic",     "=",   "'",   "\n", "é",   "1a",  "/*", ".",
                                              "$",           "*->", "xor", "\\", "==>", "a.b", "[",  "?"};
  static constexpr const char* string_pool[] = {"", "abc", "a\"b", "x\ny", "it's"};
  static constexpr const char* infix_pool[] = {
      ":-", "-->", ";",   "|", "->", "*->", ",",   ":=",   "=",  "is", "=..", "<",   "@>=",   ":",  "+",
      "-",  "/\\", "xor", "*", "/",  "//",  "mod", "rdiv", "<<", "**", "^",   "=@=", "\\=@=", "as", ">:<"};
  static constexpr const char* prefix_pool[] = {":-", "?-", "\\+", "dynamic", "table", "initialization",
                                                "-",  "+",  "\\",  "$"};

  // The array size is deduced, so a pool can grow without a count to update.
  template <std::size_t n>
  const char* pick_of(const char* const (&pool)[n]) {
    return pool[pick_below(n)];
  }
  // The distribution includes both ends, hence n - 1. With n equal to 0 this would wrap to the
  // largest size_t, so n must be at least 1.
  std::size_t pick_below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

  term number() {
    switch (pick_below(7)) {
      case 0: return arena_.integer(static_cast<std::int64_t>(pick_below(100)));
      // Gives -1 to -100: a draw of 0 becomes -1 and a draw of 99 becomes -100, so zero never
      // comes from here.
      case 1: return arena_.integer(-static_cast<std::int64_t>(pick_below(100)) - 1);
      case 2: return arena_.integer(mpz_class("-123456789012345678901234567890"));
      case 3: return arena_.floating(-2.5);
      case 4: return arena_.floating(1e22);
      case 5: return arena_.floating(pick_below(2) ? 0.1 : -0.0);
      // Arbitrary doubles can need up to 17 significant digits to read back bit for bit.
      default: return arena_.floating(std::uniform_real_distribution<double>(-1e6, 1e6)(random_));
    }
  }

  term operator_term(int depth) {
    if (pick_below(3) == 0) return arena_.compound(atom::intern(pick_of(prefix_pool)), {make(depth - 1)});
    // Operands are drawn without regard to priority, so the writer must bracket where needed: a :-
    // term as the left operand of - has to come out as (a:-b)-c.
    return arena_.compound(atom::intern(pick_of(infix_pool)), {make(depth - 1), make(depth - 1)});
  }

  term_arena& arena_;
  std::mt19937 random_;
  std::vector<term> vars_;
};

// Identity up to a one-to-one renaming of variables; iterative, like the code under test.
bool same_up_to_renaming(term a, term b) {
  // Both directions are needed. For f(X,Y) against f(A,A) the forward map accepts X to A and Y to
  // A, but the backward map already holds one of them for A and rejects the other.
  std::unordered_map<term, term> forward, backward;
  std::vector<std::pair<term, term>> todo{{a, b}};
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (x->kind != y->kind) return false;
    switch (x->kind) {
      case term_kind::variable: {
        // try_emplace keeps an existing entry, so a first meeting records the pair and a later one
        // is checked against it.
        auto [f, fresh_f] = forward.try_emplace(x, y);
        auto [g, fresh_g] = backward.try_emplace(y, x);
        if (f->second != y || g->second != x) return false;
        break;
      }
      case term_kind::atom:
        if (x->name != y->name) return false;
        break;
      case term_kind::integer:
        if (x->small != y->small) return false;
        break;
      case term_kind::big_integer:
        if (*x->big != *y->big) return false;
        break;
      case term_kind::floating:
        // Compares bits, because == would take -0.0 and 0.0 as equal.
        if (std::memcmp(&x->real, &y->real, sizeof(double)) != 0) return false;
        break;
      case term_kind::string:
        if (*x->text != *y->text) return false;
        break;
      case term_kind::compound:
        if (x->name != y->name || x->arity != y->arity) return false;
        // The arities are known to be equal here, so both arguments exist. The explicit stack
        // keeps deep terms off the call stack.
        for (std::size_t i = 0; i < x->arity; ++i) todo.push_back({x->arg(i), y->arg(i)});
        break;
    }
  }
  return true;
}

// Distinct names starting with a capital read back as distinct variables, which preserves sharing
// in the text.
variable_names name_variables(const std::vector<term>& vars) {
  variable_names names;
  for (std::size_t i = 0; i < vars.size(); ++i) names.push_back({"V" + std::to_string(i), vars[i]});
  return names;
}

TEST(WriterRoundTrip, QuotedTextReadsBackAsTheSameTerm) {
  term_arena arena;
  term_generator gen(arena, 12345);
  variable_names names = name_variables(gen.variables());
  for (int i = 0; i < 20000; ++i) {
    term t = gen.make(1 + i % 5);
    std::string text = write_term(t, {.quoted = true, .names = &names});
    // A separate arena, so the term read back shares no variables with the original and the
    // comparison must rely on the renaming.
    term_arena back;
    read_outcome r = read_single_term(text, back);
    ASSERT_EQ(r.status, read_status::term) << text << "\n" << r.error.id;
    ASSERT_TRUE(same_up_to_renaming(t, r.value)) << text << "\nreads back as\n"
                                                 << write_term(r.value, {.names = &r.names});
  }
}

// Looks at subterms too, with its own stack instead of recursion.
bool holds_string(term t) {
  std::vector<term> todo{t};
  while (!todo.empty()) {
    term x = todo.back();
    todo.pop_back();
    if (is_string(x)) return true;
    if (is_compound(x))
      for (term a : x->args()) todo.push_back(a);
  }
  return false;
}

// Writes generated terms quoted to a file, has the reference read them back and write them quoted or
// plain, and compares with what we write for the same text. Gives the mismatches (at most 20 shown).
int compare_with_reference(bool quoted) {
  std::string dir = std::string(ARBOLEX_BINARY_DIR) + "/reader_roundtrip";
  std::filesystem::create_directories(dir);
  std::string terms_file = dir + "/terms.pl", list = dir + "/files.txt", expected_file = dir + "/expected.txt";
  term_arena arena;
  term_generator gen(arena, 777);
  variable_names names = name_variables(gen.variables());
  std::vector<std::string> ours;
  {
    // The enclosing block closes this stream, so the terms are flushed to disk before the
    // reference starts.
    std::ofstream out(terms_file);
    // Counts accepted terms, not attempts: a skipped term still advances i and with it the depth,
    // which cycles from 1 to 4.
    for (int i = 0; ours.size() < 3000; ++i) {
      term t = gen.make(1 + i % 4);
      // Deliberate difference: the reference's plain form spaces a string as if it were quoted, so
      // `a rdiv "abc"` comes out as `a rdivabc`; we write `a rdiv abc`.
      if (!quoted && holds_string(t)) continue;
      std::string text = write_term(t, {.quoted = true, .names = &names});
      if (text.find(":=") != std::string::npos) continue;  // not an operator in the reference's table
      // The space keeps the full stop apart from a term ending in a symbol character; - and .
      // would otherwise join into one token.
      out << text << " .\n";
      term_arena back;
      // Our side also starts from the text, not from t, so both systems write what they read from
      // the same input.
      read_outcome r = read_single_term(text, back);
      variable_names read_names = reader_test::name_anonymous(r.value, r.names);
      std::string mine;
      // A newline in the output becomes a backslash and an n, so that a term fills exactly one
      // line in the comparison.
      for (char c : write_term(r.value, {.quoted = quoted, .names = &read_names}))
        mine += c == '\n' ? "\\n" : std::string(1, c);
      ours.push_back(mine);
    }
    std::ofstream(list) << terms_file << "\n";
  }
  std::vector<std::string> argv = {"swipl",
                                   "--traditional",
                                   "-g",
                                   "main",
                                   "-t",
                                   "halt",
                                   std::string(ARBOLEX_SOURCE_DIR) + "/tests/prolog/reader_corpus.pl",
                                   list,
                                   expected_file};
  // Added last, so the positions of the two file arguments are the same in both modes.
  if (!quoted) argv.push_back("plain");
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this function
  // returns int.
  EXPECT_TRUE(reader_test::run_program(argv, dir + "/swipl.log"));
  std::ifstream in(expected_file);
  std::string line;
  // The header line comes off first, so the next line read belongs to the first entry of ours.
  std::getline(in, line);
  EXPECT_EQ(line, "FILE " + terms_file) << "the reference could not read every generated term";
  int mismatches = 0;
  for (const std::string& mine : ours) {
    // Output that ends early counts as one more mismatch, so the result is nonzero even if all
    // lines before it agreed.
    if (!std::getline(in, line)) return mismatches + 1;
    if (line != mine && ++mismatches <= 20) ADD_FAILURE() << "ours: " << mine << "\n ref: " << line;
  }
  return mismatches;
}

TEST(WriterRoundTrip, GeneratedTermsWriteAsTheReferenceWritesThem) {
  if (!reader_test::have_swipl()) GTEST_SKIP() << "swipl is not installed";
  EXPECT_EQ(compare_with_reference(true), 0);
}

// Plain text drops the quotes and may not read back as the same term, so this form is checked
// against the reference instead of by a round trip.
TEST(WriterRoundTrip, PlainFormWritesAsTheReferenceWrites) {
  if (!reader_test::have_swipl()) GTEST_SKIP() << "swipl is not installed";
  EXPECT_EQ(compare_with_reference(false), 0);
}

}  // namespace
