// The quoted and plain writer: operator brackets and spacing, atom quoting, floats, lists and curly
// terms, checked on terms read from text (expected texts are the reference system's writeq output).
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

#include "prolog/elision.h"
#include "prolog/reader.h"
#include "prolog/writer.h"
#include "reader_support.h"

namespace {

using namespace prolog;

// Reads one term and writes it straight back. The arena is local, so the cells die on return and
// only the returned string survives. With `quoted` false it goes through write_term and hands over
// the reader's names, so that variables keep the names they had in the text.
std::string requote(std::string_view text, bool quoted = true) {
  term_arena arena;
  read_outcome r = read_single_term(text, arena);
  EXPECT_EQ(r.status, read_status::term) << text;
  // EXPECT_EQ only records the failure, and ASSERT_EQ cannot be used in a function that returns a
  // value, so this return is what keeps the writer away from the value of a failed read.
  if (r.status != read_status::term) return {};
  if (!quoted) return write_term(r.value, {.quoted = false, .names = &r.names});
  return reader_test::writeq(r);
}

// A list of names asked through a namer, as the tree's node texts name their variables: the writer
// takes another way with one.
class list_namer final : public variable_namer {
 public:
  // Keeps a reference, not a copy: the list of names must outlive the namer.
  explicit list_namer(const variable_names& names) : names_(names) {}
  std::string_view name(term var) const override {
    const std::string* found = find_name(names_, var);
    // An empty view stands for a variable that is not in the list. Otherwise the view borrows the
    // string found, without copying it.
    return found ? std::string_view(*found) : std::string_view();
  }

 private:
  const variable_names& names_;
};

// Same round trip as requote, but the names are asked through a namer. A failed read gives an
// empty string without recording anything itself; the test calls requote on the same text first,
// and that reports it.
std::string requote_named(std::string_view text) {
  term_arena arena;
  read_outcome r = read_single_term(text, arena);
  if (r.status != read_status::term) return {};
  // Declared before the namer, which refers to it. Anonymous variables get their names here, so
  // that f(X, _, Y, _) can come out as f(X,_1,Y,_2).
  const variable_names names = reader_test::name_anonymous(r.value, r.names);
  const list_namer namer(names);
  return write_term(r.value, {.namer = &namer});
}

// Several rows differ only in what a minus belongs to. The number -1 is written tight, as in -1^2,
// while the operator applied to 1 keeps a space, - 1, or it would read back as the number. As the
// left side of ^ that term needs brackets too: (- 1)^2. The \xCC\x80 rows are U+0300 in UTF-8:
// after a letter the atom stays bare, alone it is quoted.
TEST(Writer, QuotedFormMatchesTheReference) {
  const std::pair<const char*, const char*> cases[] = {
      {"- (a,b)", "- (a,b)"},
      {"-(-(a))", "- -a"},
      {"-(1)+2", "- 1+2"},
      {"(-1)^2", "-1^2"},
      {"- (1^2)", "- 1^2"},
      {"-(1)^2", "(- 1)^2"},
      {"1-(-(1))", "1- - 1"},
      {"a- (-1)", "a- -1"},
      {"1 - -1", "1- -1"},
      {"a=(\\+)", "a=(\\+)"},
      {"\\+ (\\+ a)", "\\+ \\+a"},
      {"- (-)", "- (-)"},
      {"[-|-]", "[-|-]"},
      {"f(a:-b, (c,d))", "f((a:-b),(c,d))"},
      {"{-}", "{-}"},
      {"(a:-b):-c", "(a:-b):-c"},
      {"-(-(-1))", "- - -1"},
      {"-(1.0)", "- 1.0"},
      {"f(;,'|',[])", "f(;,'|',[])"},
      {"'|'(a,b)", "a|b"},
      {"p:-(a|b)", "p:-a|b"},
      {"'/*'", "'/*'"},
      {"'[]'", "[]"},
      {"'{}'(x)", "{x}"},
      {"''", "''"},
      {"a*(b:-c)", "a*(b:-c)"},
      {"dynamic(a,b)", "dynamic(a,b)"},
      {"X = dynamic", "X=(dynamic)"},
      {"- (dynamic)", "- (dynamic)"},
      {"[a= \\+]", "[a=(\\+)]"},
      {"1 - (+)", "1-(+)"},
      {"p(- 1)", "p(- 1)"},
      {"1 xor 2", "1 xor 2"},
      {"a* -1", "a* -1"},
      {"2** -1", "2** -1"},
      {"-(a)^2", "(-a)^2"},
      {"- {a}", "- {a}"},
      {"-[1]", "-[1]"},
      {"-'A'", "-'A'"},
      {"'Été'", "'Été'"},
      {"été", "été"},
      {"'a\\x300\\'", "a\xCC\x80"},
      {"'\\x300\\'", "'\xCC\x80'"},
      {"(-)*(-)", "(-)*(-)"},
      {"\\ \\ a", "\\ \\a"},
      {"1+(2+3)", "1+(2+3)"},
      {"'hello\\nworld'", "'hello\\nworld'"},
      {"'\\e\\a\\b\\f\\v\\0\\'", "'\\x1B\\\\a\\b\\f\\v\\x0\\'"},
      {"'a\\x80\\b'", "'a\\x80\\b'"},
      {"'.'", "'.'"},
      {"','(a,b,c)", "','(a,b,c)"},
      {"[a,'|']", "[a,'|']"},
      {":- (:-a)", ":- (:-a)"},
      {"f(:-a)", "f((:-a))"},
      {"(1 xor 2) xor 3", "1 xor 2 xor 3"},
      {"1 xor (2 xor 3)", "1 xor (2 xor 3)"},
      {"f(X, _, Y, _)", "f(X,_1,Y,_2)"},
      {"\"a\\\"b\"", "\"a\\\"b\""},
      {"'don''t'", "'don\\'t'"},
      {"[a|b]", "[a|b]"},
      {"- - 1 ^ 2", "- - 1^2"},
      {"$a", "$a"},
      {"a:b:c", "a:b:c"},
  };
  // Each row runs both ways of naming variables against one expected text, so the two ways cannot
  // drift apart.
  for (auto [input, expected] : cases) {
    EXPECT_EQ(requote(input), expected) << input;
    EXPECT_EQ(requote_named(input), expected) << input;
  }
}

// A text past its bound keeps its start and closes what is open; its middle gives way to an ellipsis.
TEST(Writer, LongTextsAreElidedAndClosed) {
  struct test_case {
    const char* term;
    // Counts the bytes of text kept; the ellipsis and the closing brackets come on top. With 8,
    // "f(abc,g(" is kept and "…))" follows. With 3, the two bytes of ñ and the a fill the bound
    // before any bracket opens, so nothing needs closing. With 1, not even ñ fits.
    std::size_t max_length;
    const char* expected;
  };
  const test_case cases[] = {
      {"f(abc, g(def), [x, y])", 100, "f(abc,g(def),[x,y])"},
      {"f(abc, g(def), [x, y])", 8, "f(abc,g(…))"},
      {"[alpha, beta, gamma]", 9, "[alpha,be…]"},
      {"{a, b, c}", 3, "{a,…}"},
      {"'ñandú'(x)", 3, "ña…"},
      {"'ñandú'(x)", 1, "…"},  // cut between characters, never inside one
  };
  for (const auto& c : cases) {
    term_arena arena;
    read_outcome r = read_single_term(c.term, arena);
    ASSERT_EQ(r.status, read_status::term) << c.term;
    EXPECT_EQ(write_term(r.value, {.max_length = c.max_length}), c.expected) << c.term;
  }
}

// f(X,...,X) nested forty deep is a few cells as a structure and 8^40 bytes as a text: writing it
// stops at the bound instead of walking the tree it stands for.
TEST(Writer, SharedTermIsWrittenWithinTheBound) {
  term_arena arena;
  term t = atom_term(atom::intern("a"));
  // The arguments are taken before the assignment, so each round adds one cell whose eight
  // arguments are all the previous term.
  for (int level = 0; level < 40; ++level) t = arena.compound(atom::intern("f"), {t, t, t, t, t, t, t, t});
  const std::string text = write_term(t);
  // The slack covers what is added after the cut: at most 40 closing brackets, one for each level,
  // and the three bytes of the ellipsis.
  EXPECT_LE(text.size(), longest_term_text + 100);
  EXPECT_TRUE(text.starts_with("f(f(f(")) << text.substr(0, 20);
  EXPECT_NE(text.find("…"), std::string::npos);
  EXPECT_TRUE(text.ends_with(")))")) << text.substr(text.size() - 60);
  // Neither f nor a contains a bracket, so equal counts mean that each one opened was closed.
  EXPECT_EQ(std::count(text.begin(), text.end(), '('), std::count(text.begin(), text.end(), ')'));
}

// The bound is shared between the two ends and the ellipsis is not counted: 6 keeps three bytes on
// each side of "abcdefghij".
TEST(Elision, MiddleGivesWayBetweenCharacters) {
  const std::tuple<std::string_view, std::size_t, std::string_view> cases[] = {
      {"abcdefghij", 20, "abcdefghij"},
      {"abcdefghij", 6, "abc…hij"},
      {"ññññññ", 6, "ñ…ñ"},  // two-byte characters: half of 6 bytes holds one and a half
  };
  for (const auto& [text, most, expected] : cases) EXPECT_EQ(elide_middle(text, most), expected) << text;
}

// 999 is the highest priority an argument may have. The clause (1200) and the comma term (1000)
// exceed it, and the bare operator - is bracketed as well, while \+e (900) passes under both
// bounds.
TEST(Writer, PriorityOptionBracketsWhatExceedsIt) {
  term_arena arena;
  read_outcome r = read_single_term("[a:-b, (c,d), -, \\+ e]", arena);
  ASSERT_EQ(r.status, read_status::term);
  std::vector<std::string> at_999, at_1200;
  // Follows the tails until one is no longer a list cell, here the closing [].
  for (term l = r.value; is_list_cell(l); l = l->arg(1)) {
    at_999.push_back(write_term(l->arg(0), {.priority = 999}));
    at_1200.push_back(write_term(l->arg(0), {.priority = 1200}));
  }
  EXPECT_EQ(at_999, (std::vector<std::string>{"(a:-b)", "(c,d)", "(-)", "\\+e"}));
  EXPECT_EQ(at_1200, (std::vector<std::string>{"a:-b", "c,d", "-", "\\+e"}));
}

// write_pairs against writing the brace term it stands for, read from text.
TEST(Writer, PairsWriteAsTheirBraceTerm) {
  const char* cases[] = {
      "{X/a}",
      "{X/(a:-b), Y/(- 1), Z/(c,d)}",
      "{X/'/', Y/(1/2), Z/ -1, W/[a|T], V/(-), U/f(-), T/(\\+a), S/{b}}",
      "{X/(a/b), Y/(a*b), Z/(a^b), W/'hello world', V/\"s\", U/[]}",
      "{X/a, Y/[1,2|T], Z/f(A,[b,-1,'q r']), W/0, V/[], U/g(-), Q/[-], P/'[]', O/{}, N/f(;,'|')}",
      "{X/dynamic}",
      "{X/a, S/'+'(a), R/(\\+), T/ -1, U/1.5, W/(a:b)}",
  };
  for (const char* text : cases) {
    term_arena arena;
    read_outcome r = read_single_term(text, arena);
    ASSERT_EQ(r.status, read_status::term) << text;
    std::vector<term> lefts, rights;
    // The argument of the brace term. Each case must be a brace term around Left/Right pairs,
    // because the functors are not checked before their arguments are taken.
    term body = r.value->arg(0);
    // Commas nest to the right: {X/a, Y/b, Z/c} holds X/a and the rest (Y/b, Z/c). Only this spine
    // is followed, so the comma inside Z/(c,d) stays part of a right side.
    for (; is_compound(body, atoms::comma, 2); body = body->arg(1)) {
      lefts.push_back(body->arg(0)->arg(0));
      rights.push_back(body->arg(0)->arg(1));
    }
    // The last pair has no comma after it, so the loop leaves it in `body`. For a single pair, as
    // in {X/dynamic}, the loop does not run at all.
    lefts.push_back(body->arg(0));
    rights.push_back(body->arg(1));
    const write_options options{.names = &r.names};
    std::string out;
    write_pairs(out, lefts, rights, options);
    EXPECT_EQ(out, write_term(r.value, options)) << text;
    // The reader's names suffice here without naming anonymous variables, since no case contains
    // one.
    const list_namer namer(r.names);
    out.clear();
    write_pairs(out, lefts, rights, {.namer = &namer});
    // The expected text still comes from the list of names, so this also compares the two ways of
    // naming.
    EXPECT_EQ(out, write_term(r.value, options)) << text << " (named through a namer)";
  }
}

// Text appended to a buffer is spaced as if it began the buffer: what came before is another text.
TEST(Writer, AppendedTextIgnoresWhatPrecedes) {
  term_arena arena;
  std::string out = "a";
  // Inside one term a minus after a symbol may call for a space, as in a- -1. Here each call
  // starts afresh, so -1 joins the a and b joins the 1.
  write_term(out, arena.integer(-1));
  write_term(out, atom_term(atom::intern("b")));
  EXPECT_EQ(out, "a-1b");
}

TEST(Writer, PlainFormDoesNotQuote) {
  // The doubled backslash leaves \n for the Prolog reader to decode; the plain form then holds a
  // real line feed, not the escape.
  EXPECT_EQ(requote("f('A b', \"s t\", 'x\\ny')", false), "f(A b,s t,x\ny)");
  EXPECT_EQ(requote("X = 'a'", false), "X=a");
}

TEST(Writer, UnnamedVariablesShowTheirSerial) {
  term_arena arena;
  term v = arena.variable();
  // The expected text is built from the variable's own serial, so the test does not depend on how
  // serials are handed out.
  EXPECT_EQ(write_term(arena.compound(atom::intern("f"), {v})), "f(_G" + std::to_string(v->serial) + ")");
}

// The rows stand on both sides of the change to exponent form: 0.0001 and 123456789012345.0 are
// written out, 5e-5 and 1e15 are not. The mantissa keeps a fraction even when it is zero, as in
// 1.0e+22.
TEST(Writer, FloatsAreShortestAndReadBack) {
  const std::pair<double, const char*> cases[] = {
      {1.0, "1.0"},
      {0.1, "0.1"},
      {1e10, "10000000000.0"},
      {1e22, "1.0e+22"},
      {1.23e-8, "1.23e-8"},
      {5e-5, "5.0e-5"},
      {0.0001, "0.0001"},
      {-0.0, "-0.0"},
      {1e15, "1.0e+15"},
      {123456789012345.0, "123456789012345.0"},
      {1.5e300, "1.5e+300"},
      {1.234567890123456e15, "1.234567890123456e+15"},
      {5e-324, "5.0e-324"},
      {std::numeric_limits<double>::infinity(), "1.0Inf"},
      {-std::numeric_limits<double>::infinity(), "-1.0Inf"},
      {std::numeric_limits<double>::quiet_NaN(), "1.5NaN"},
  };
  for (auto [value, expected] : cases) {
    EXPECT_EQ(format_float(value), expected);
    term_arena arena;
    read_outcome r = read_single_term(expected, arena);
    ASSERT_EQ(r.status, read_status::term) << expected;
    // Must stop the test on failure, because `real` is read from the value below.
    ASSERT_TRUE(is_float(r.value)) << expected;
    // NaN compares unequal even to itself, so for it the check ends at having read a float.
    if (!std::isnan(value)) {
      // 0.0 == -0.0 holds, so the comparison of values alone would miss a lost minus sign.
      EXPECT_EQ(std::signbit(r.value->real), std::signbit(value));
      EXPECT_EQ(r.value->real, value) << expected;
    }
  }
}

}  // namespace
