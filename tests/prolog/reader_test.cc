// The reader: named variables, error identifiers and lines, resuming after errors, encodings, and
// hostile input (garbage, NUL bytes, open quotes and comments, deep nesting, huge input).
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "prolog/number_limits.h"
#include "prolog/reader.h"
#include "prolog/utf8.h"
#include "prolog/writer.h"
#include "reader_support.h"

namespace {

using namespace prolog;

// Collects one string per outcome, a term's quoted text or its error, in text order. An error does
// not end the loop, so the result also shows where reading resumed; only end_of_file ends it.
std::vector<std::string> read_all(std::string_view text) {
  term_arena arena;
  term_reader reader(text, arena);
  std::vector<std::string> out;
  while (true) {
    read_outcome r = reader.next();
    if (r.status == read_status::end_of_file) return out;
    if (r.status == read_status::error) out.push_back("error:" + r.error.id + "@" + std::to_string(r.error.line));
    else out.push_back(reader_test::writeq(r));
  }
}

// The term has six arguments but three names, because a plain _ gets no entry while _Z does.
// Arguments 1 and 4 are both Y and must be the same variable, not just equal text.
TEST(Reader, NamedVariablesInOrderOfFirstAppearance) {
  term_arena arena;
  read_outcome r = read_single_term("p(_, Y, _Z, X, Y, _)", arena);
  ASSERT_EQ(r.status, read_status::term);
  ASSERT_EQ(r.names.size(), 3u);
  EXPECT_EQ(r.names[0].name, "Y");
  EXPECT_EQ(r.names[1].name, "_Z");
  EXPECT_EQ(r.names[2].name, "X");
  EXPECT_EQ(r.value->arg(1), r.value->arg(4));
  EXPECT_NE(r.value->arg(0), r.value->arg(5));  // each _ is a variable of its own
  EXPECT_EQ(r.names[0].var, r.value->arg(1));
}

// Reference answers for corners that the shared cases leave out (quoted text, or error:<id>@<line>).
TEST(Reader, ReadsCornersAsTheReferenceDoes) {
  // Each input must give exactly one outcome, because the whole result of read_all is compared
  // with a one-element list. An input that split into two terms, or reported a second error while
  // recovering, would fail too.
  const std::pair<const char*, const char*> cases[] = {
      {"f(:- a).", "f((:-a))"},
      {"[dynamic a].", "[(dynamic a)]"},
      {"- = x.", "(-)=x"},
      {"\\+ - .", "\\+ (-)"},
      {"- - .", "- (-)"},
      {"dynamic - a.", "dynamic-a"},
      {"+1.", "+1"},
      {"1 2 3.", "123"},
      {"1_000 + 1_ 000.", "1000+1000"},
      {"1 _000.", "error:operator_expected@1"},
      {"X = 0'ab.", "error:operator_expected@1"},
      {"X = 0''.", "X=39"},
      {"['\\s', '\\123\\', '\\x41', '\\u0041'].", "[' ','S','A','A']"},
      {"[16'FF, 36'ZZ].", "[255,1295]"},
      {"f(a|b).", "f((a|b))"},
      {"[a|b|c].", "error:list_rest@1"},
      {"- (a,b).", "- (a,b)"},
      {"-(a,b).", "a-b"},
      {"- 1 + 2.", "- 1+2"},
      {"-(1) + 2.", "- 1+2"},
      {"- a + 2.", "-a+2"},
      {"X = \\+ a.", "error:operator_clash@1"},
      {"'\xE2\x86\x92'(a, '\xE2\x86\x92').", "\xE2\x86\x92(a,\xE2\x86\x92)"},
      {"'a\xE2\x86\x92'.", "'a\xE2\x86\x92'"},
      {"a\xE2\x86\x92"
       "b.",
       "error:operator_expected@1"},
      {"X = 1.0e400.", "error:float_overflow@1"},
      {"X = 1.0e-400.", "X=0.0"},
      {"X = \"a\\c  \n b\".", "X=\"ab\""},
      {"X = 'a\\\r\nb'.\r\n", "X=ab"},
      {"X = 1.0e10Inf.", "error:operator_expected@1"},
      {":- meta_predicate '>>'(?, 0).", ":-meta_predicate? >> 0"},
      {"X = (a:-b:-c).", "error:operator_clash@1"},
      {"p :- a,\n  b\n  c.", "error:operator_expected@3"},
      // Only a token's start opens a comment: "//*" is one symbol atom.
      {"X = a//*c*/b.", "error:operator_expected@1"},
      {"X = //* .", "X='//*'"},
      {"X = a+/*c*/b.", "error:operator_expected@1"},
      {"X = a/*c*/ .", "X=a"},
      // A lone surrogate has no UTF-8 form.
      {"X = '\\xD800\\'.", "error:illegal_character_code@1"},
      {"X = \"\\uDFFF\".", "error:illegal_character_code@1"},
      {"X = 0'\\xDBFF\\ .", "error:illegal_character_code@1"},
      {"X = '\\xD7FF\\\\xE000\\'.", "X='\xED\x9F\xBF\xEE\x80\x80'"},
  };
  for (auto [input, expected] : cases) EXPECT_EQ(read_all(input), std::vector<std::string>{expected}) << input;
}

TEST(Reader, TermModel) {
  term_arena arena;
  read_outcome r = read_single_term("f([], '[]', [a], 1, 1.0, \"s\", `ab`, {x}, 99999999999999999999, -3)", arena);
  ASSERT_EQ(r.status, read_status::term);
  term t = r.value;
  EXPECT_TRUE(is_nil(t->arg(0)));
  // Atoms compare by pointer here: '[]' and [] must come out as the very same term.
  EXPECT_EQ(t->arg(0), t->arg(1));
  EXPECT_TRUE(is_list_cell(t->arg(2)));
  EXPECT_EQ(t->arg(3)->kind, term_kind::integer);
  EXPECT_EQ(t->arg(4)->kind, term_kind::floating);
  EXPECT_EQ(t->arg(5)->kind, term_kind::string);
  EXPECT_EQ(write_term(t->arg(6)), "[97,98]");
  EXPECT_TRUE(is_compound(t->arg(7), atoms::curly, 1));
  // Twenty nines exceed 64 bits, so the value needs the big integer kind, while -3 is read as a
  // small integer and not as a compound around 3.
  EXPECT_EQ(t->arg(8)->kind, term_kind::big_integer);
  EXPECT_EQ(t->arg(9)->small, -3);
}

TEST(Reader, ErrorsCarryIdentifierAndLineAndReadingResumes) {
  EXPECT_EQ(read_all("a.\nb :- .\nc.\n"), (std::vector<std::string>{"a", "error:operator_balance@2", "c"}));
  // The error carries the line of the unexpected r, not the line where the clause began. Reading
  // resumes after the clause's full stop, so r yields no term of its own.
  EXPECT_EQ(read_all("p(X) :-\n  q(X\n  r.\ns.\n"), (std::vector<std::string>{"error:operator_expected@3", "s"}));
  EXPECT_EQ(read_all("x('a\\qb'). y.\n"), (std::vector<std::string>{"error:undefined_char_escape@1", "y"}));
  // An open quote takes in the rest of the text, full stop included, so nothing follows the error.
  EXPECT_EQ(read_all("a.\nb('open.\n"), (std::vector<std::string>{"a", "error:end_of_file_in_quoted@2"}));
  // The line is the one where the comment opens, though the text runs on for further lines.
  EXPECT_EQ(read_all("a.\n/* open\n\n"), (std::vector<std::string>{"a", "error:end_of_file_in_block_comment@2"}));
  EXPECT_EQ(read_all("a.\nf(b\n"), (std::vector<std::string>{"a", "error:end_of_file@2"}));
  EXPECT_EQ(read_all("a(\"unterminated.\n"), (std::vector<std::string>{"error:end_of_file_in_quoted@1"}));
  EXPECT_EQ(read_all("x = 0'\\"), (std::vector<std::string>{"error:end_of_file_in_quoted@1"}));
}

// Each term's bytes run from its first token to its full stop; layout and comments between terms
// belong to neither, so a term can be replaced in its text without touching them.
TEST(Reader, TermsKnowTheirPlaceInTheText) {
  const std::string text = "% c\n idioma(es).  /* x */ ciclo(si). % y\nf(a)";
  term_arena arena;
  term_reader reader(text, arena);
  std::vector<std::string> spans;
  // The last term has no full stop, so next() returns an error for it and the loop ends with two
  // spans.
  for (read_outcome r = reader.next(); r.status == read_status::term; r = reader.next())
    spans.push_back(text.substr(r.start, r.end - r.start));
  EXPECT_EQ(spans, (std::vector<std::string>{"idioma(es).", "ciclo(si)."}));
  const read_outcome single = read_single_term(" f(a) ", arena);
  EXPECT_EQ(single.start, 1u);
  // The closing parenthesis is at offset 4, but with no full stop to end at, the end is 6, the
  // length of the text.
  EXPECT_EQ(single.end, 6u);
}

TEST(Reader, SingleTermNeedsNoFullStopButOnlyOneTerm) {
  term_arena arena;
  EXPECT_EQ(read_single_term("f(x)", arena).status, read_status::term);
  EXPECT_EQ(read_single_term("f(x). ", arena).status, read_status::term);
  read_outcome two = read_single_term("f(x).\ng.", arena);
  EXPECT_EQ(two.status, read_status::error);
  EXPECT_EQ(two.error.id, "end_of_clause_expected");
  EXPECT_EQ(two.error.line, 2);
  EXPECT_EQ(read_single_term("", arena).status, read_status::end_of_file);
}

TEST(Reader, EncodingFallsBackToLatin1) {
  EXPECT_EQ(decode_text("caf\xC3\xA9"), "caf\xC3\xA9");
  EXPECT_EQ(decode_text("caf\xE9"), "caf\xC3\xA9");
  // The bytes fail as UTF-8, so each one is taken as a Latin-1 character and becomes two bytes: ED
  // gives C3 AD, A0 gives C2 A0 and 80 gives C2 80.
  EXPECT_EQ(decode_text("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xC2\x80");  // a surrogate is not UTF-8
}

// An integer literal past the arithmetic's bound is a syntax error, found by counting its digits first
// (a literal of 50 million digits would take most of a minute to convert); leading zeros do not count.
TEST(Reader, IntegerLiteralsPastTheBoundAreRefused) {
  // Every f stands for four one bits, so this is the widest literal still accepted. One more f
  // goes past the bound, as does a binary 1 followed by max_integer_bits zeros, which needs one
  // bit more than the bound.
  const std::string widest_hex = "0x" + std::string(max_integer_bits / 4, 'f');
  struct row {
    std::string text;
    std::vector<std::string> expected;
  };
  const row rows[] = {
      {"a(" + widest_hex + ").", {"a(<big>)"}},
      {"a(" + widest_hex + "f).", {"error:integer_too_large@1"}},
      {"a(0b1" + std::string(max_integer_bits, '0') + ").", {"error:integer_too_large@1"}},
      {"a(" + std::string(2'000'000, '0') + "7).", {"a(7)"}},
      {"\n\na(" + std::string(50'000'000, '9') + "). b.", {"error:integer_too_large@3", "b"}},
  };
  for (const row& r : rows) {
    std::vector<std::string> got = read_all(r.text);
    // The accepted widest literal is written back in full, so long results are folded into a fixed
    // mark. Error texts and a(7) are far shorter than 1000 characters and are compared as they
    // are.
    for (std::string& g : got)
      if (g.size() > 1000) g = "a(<big>)";
    EXPECT_EQ(got, r.expected) << r.text.substr(0, 20);
  }
}

// Hostile input: each case ends in errors or clean reads, and the reader always reaches the end.
TEST(Reader, HostileInputNeverCrashesOrHangs) {
  // The length is given because a string built from the bare literal would stop at the NUL. It
  // counts the 12 characters, NUL included.
  std::string nul("a.\nb(\0).\nc.\n", 12);
  EXPECT_EQ(read_all(nul), (std::vector<std::string>{"a", "error:illegal_character@2", "c"}));
  // An open quote before a long run of escapes: one pass, not one search to the end per escape.
  std::string escapes = "a('";
  for (int i = 0; i < 1000000; ++i) escapes += "\\n";
  EXPECT_EQ(read_all(escapes), std::vector<std::string>{"error:end_of_file_in_quoted@1"});
  // The fixed seed makes every run read the same garbage, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::string garbage(1 + random() % 300, ' ');
    for (char& c : garbage) c = static_cast<char>(random() % 256);
    read_all(decode_text(garbage));
    // Random bytes seldom form tokens. This second round draws only characters that matter to the
    // reader, such as quotes, brackets, comment marks and number prefixes, to reach the deeper
    // paths. They are all ASCII, so no decoding is needed.
    constexpr std::string_view alphabet = "ab(),.'\"`[]{}|%/* \n-0x1e\\";
    for (char& c : garbage) c = alphabet[random() % alphabet.size()];
    read_all(garbage);
  }
}

TEST(Reader, DeepNestingAndLongListsUseNoCallStack) {
  constexpr int depth = 100000;
  std::string parens = std::string(depth, '(') + "a" + std::string(depth, ')') + ".";
  // Parentheses leave no trace in the term, so 100000 pairs around a read as plain a.
  EXPECT_EQ(read_all(parens), std::vector<std::string>{"a"});
  std::string nested;
  for (int i = 0; i < depth; ++i) nested += "f(";
  nested += "x" + std::string(depth, ')') + ".";
  std::string prefix;
  for (int i = 0; i < depth; ++i) prefix += "- ";
  prefix += "a.";
  std::string list = "[";
  for (int i = 0; i < 1000000; ++i) list += i ? ",x" : "x";
  list += "].";
  std::string unclosed = std::string(depth, '[') + ".";
  // Reading, writing, rereading and writing again must give the same text, which puts the writer
  // through the same depth as the reader.
  for (const std::string& text : {nested, prefix, list}) {
    term_arena arena;
    read_outcome r = read_single_term(text, arena);
    ASSERT_EQ(r.status, read_status::term);
    std::string written = write_term(r.value);
    term_arena again;
    EXPECT_EQ(write_term(read_single_term(written, again).value), written);
  }
  // All the open brackets together give one error, not one for each.
  EXPECT_EQ(read_all(unclosed).size(), 1u);
}

// The repeated line is 66 bytes long, so 50 MiB holds roughly 794000 terms, well over the 500000
// required. The broken clause near the end must cost exactly one error; a recovery that stumbled
// again would raise the count.
TEST(Reader, LargeFileReadsInOnePass) {
  std::string text;
  while (text.size() < 50u * 1024 * 1024)
    text += "p(X, [a, 'b c', \"d\"|T], 12.5e3) :- q(X), \\+ r(T), X is 1 + 2 * 3.\n";
  text += "broken(.\nlast.\n";
  term_arena arena;
  term_reader reader(text, arena);
  std::size_t terms = 0, errors = 0;
  while (true) {
    read_outcome r = reader.next();
    if (r.status == read_status::end_of_file) break;
    (r.status == read_status::term ? terms : errors) += 1;
  }
  EXPECT_GT(terms, 500000u);
  EXPECT_EQ(errors, 1u);
}

}  // namespace
