// The pieces under the batch command: option forms, drawable kinds and summaries, JSON string escapes.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/json_number.h"
#include "cli/json_output.h"
#include "cli/options.h"
#include "prolog/random.h"
#include "resolucion/node_kind.h"
#include "web/compat/shortest_fixed.h"

namespace {

using resolucion::display_node;
using resolucion::end_mark;
using resolucion::step_kind;
using resolucion::tipo_nodo;

// A usage error is recorded as a non-fatal failure and default options are returned, so the
// calling test runs on and may report further mismatches that stem from that first error.
cli::cli_options parse(std::vector<std::string_view> args) {
  auto parsed = cli::parse_options(args);
  if (auto* error = std::get_if<cli::usage_error>(&parsed)) ADD_FAILURE() << error->what;
  return std::get_if<cli::cli_options>(&parsed) ? std::get<cli::cli_options>(parsed) : cli::cli_options{};
}

TEST(CliOptions, ValuesAttachedSeparateOrLong) {
  // The last spelling puts the option after the first positional argument, so option parsing must
  // not stop at "p".
  for (const auto& args : std::vector<std::vector<std::string_view>>{
           {"-n7", "p", "g"}, {"-n", "7", "p", "g"}, {"--depth=7", "p", "g"}, {"p", "--depth", "7", "g"}})
    EXPECT_EQ(parse(args).nivel, 7);

  // The seed is 2^64 - 1, which fits neither a signed 64-bit integer nor, exactly, a double. After
  // "--" the words starting with a hyphen are taken as program and goal, not as options.
  const cli::cli_options o = parse({"-c", "--seed", "18446744073709551615", "--max-nodes=9", "-o", "t.json", "-f",
                                    "json", "--", "-prog", "-goal"});
  EXPECT_EQ(o.deteccion_ciclos, true);
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.max_nodes, 9u);
  EXPECT_EQ(o.fichero_salida, "t.json");
  EXPECT_EQ(o.formato, cli::output_format::json);
  EXPECT_EQ(o.programa, "-prog");
  EXPECT_EQ(o.objetivo, "-goal");

  const cli::cli_options defaults = parse({"p", "g"});
  EXPECT_EQ(defaults.nivel, 10);
  EXPECT_EQ(defaults.regla_seleccion, resolucion::seleccion::izquierda);
  EXPECT_EQ(defaults.regla_busqueda, resolucion::busqueda::arriba);
  EXPECT_FALSE(defaults.deteccion_ciclos);  // left to the start-up file
  EXPECT_FALSE(defaults.seed);
}

// The goal defaults to one pending atom, so a test must pass an empty list explicitly to describe
// a node with nothing left to prove. Fields not set here keep the defaults of display_node.
display_node node(end_mark fin, std::vector<int> hijos = {}, std::vector<std::string> objetivo = {"p"}) {
  display_node n;
  n.fin = fin;
  n.hijos = std::move(hijos);
  n.objetivo = std::move(objetivo);
  return n;
}

// The manual pages (English and Spanish) are written by hand from the help text: they must name every
// option there is.
TEST(CliOptions, ManualPageNamesEveryOption) {
  for (const char* pagina : {"/packaging/arbolex-cli.1", "/packaging/es/arbolex-cli.1"}) {
    SCOPED_TRACE(pagina);
    std::ifstream in(std::string(ARBOLEX_SOURCE_DIR) + pagina);
    const std::string page{std::istreambuf_iterator<char>(in), {}};
    // A page that could not be opened reads as empty too. The assertion ends the whole test, so a
    // missing first page leaves the second unchecked.
    ASSERT_FALSE(page.empty());
    const std::string help = cli::usage_text();
    // Only long options are collected, and a match ends before "=" or a space. For example,
    // "--max-nodes" is then looked up in the page as "\-\-max\-nodes".
    const std::regex long_option("--[a-z][a-z-]*");
    int options = 0;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), long_option); it != std::sregex_iterator();
         ++it) {
      // roff writes each hyphen as \-.
      const std::string written = std::regex_replace(it->str(), std::regex("-"), "\\-");
      EXPECT_NE(page.find(written), std::string::npos) << it->str() << " is not in the manual page";
      ++options;
    }
    // Without this floor the loop would pass with nothing checked if the help text were empty or
    // no longer matched the pattern. Repeated mentions of an option count each time.
    EXPECT_GE(options, 12);
  }
}

TEST(NodeKind, KindAndCutFieldOfEveryEnding) {
  struct row {
    display_node nodo;
    tipo_nodo tipo;
    int corte;
  };
  // An end mark of hijos with no children means failure, yet the cut field must still be 4,
  // because it comes from the step that made the node.
  display_node made_by_cut = node(end_mark::hijos);
  made_by_cut.paso = step_kind::ac;
  made_by_cut.paso_numero = 4;
  display_node pruned = node(end_mark::corte);
  pruned.marca_nodo = 3;
  // Both possible sources of the cut field are filled, 3 from the node's mark and 9 from its step.
  // The table expects 3: on a pruned node the mark wins.
  display_node pruned_after_cut = pruned;
  pruned_after_cut.paso = step_kind::ac;
  pruned_after_cut.paso_numero = 9;
  display_node clause_step = node(end_mark::hijos, {2});
  clause_step.paso_numero = 5;  // a clause number, not a cut owner

  const std::vector<row> table = {
      {clause_step, tipo_nodo::nodo, 0},
      {node(end_mark::hijos), tipo_nodo::fallo, 0},
      {made_by_cut, tipo_nodo::fallo, 4},
      {node(end_mark::exito, {}, {}), tipo_nodo::exito, 0},
      {node(end_mark::tope), tipo_nodo::tope, 0},
      {node(end_mark::tope, {}, {}), tipo_nodo::exito, 0},
      {node(end_mark::ciclo), tipo_nodo::ciclo, 0},
      {pruned, tipo_nodo::corte, 3},
      {pruned_after_cut, tipo_nodo::corte, 3},
  };
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(resolucion::tipo_de(table[i].nodo), table[i].tipo) << "row " << i;
    EXPECT_EQ(resolucion::corte_de(table[i].nodo), table[i].corte) << "row " << i;
  }
}

TEST(NodeKind, SummaryCountsDeepestLeafAndOpenDepthLimits) {
  // 1 -> 2 -> 3 (empty goal at the limit: a success), 1 -> 4 (failure at depth 1).
  resolucion::display_tree arbol;
  // Child numbers start at 1 while the vector starts at 0, so node 4 is nodes[3]. The levels are
  // set by hand below because node() does not fill them in.
  arbol.nodes = {node(end_mark::hijos, {2, 4}), node(end_mark::hijos, {3}), node(end_mark::tope, {}, {}),
                 node(end_mark::hijos)};
  arbol.nodes[1].nivel = 1;
  arbol.nodes[2].nivel = 2;
  arbol.nodes[3].nivel = 1;
  auto summary = resolucion::resumen(arbol);
  EXPECT_TRUE(summary.completo);
  EXPECT_EQ(summary.numero_nodos, 4);
  EXPECT_EQ(summary.maxima_profundidad, 2);

  // Node 3 already carried this end mark without making the tree incomplete, since its goal was
  // empty. Node 4 still holds "p", so the same mark now does. It sits at depth 1, so the maximum
  // stays 2.
  arbol.nodes[3].fin = end_mark::tope;  // goals left at the limit
  summary = resolucion::resumen(arbol);
  EXPECT_FALSE(summary.completo);
  EXPECT_EQ(summary.maxima_profundidad, 2);
}

TEST(JsonOutput, StringsEscapeControlCharactersAndKeepUtf8) {
  std::string out;
  // The byte 0x7f and the two UTF-8 bytes of the accented letter must come through unchanged; JSON
  // requires escapes only for the quote, the backslash and bytes below 0x20.
  cli::append_json_string(out, "a\"b\\c\n\t\x01\x1f\x7f \xc3\xa9");
  EXPECT_EQ(out, "\"a\\\"b\\\\c\\n\\t\\u0001\\u001f\x7f \xc3\xa9\"");
  // Text is scanned in blocks of eight bytes: an escaped character at every place in and across them.
  const std::string plain(20, 'a');
  // Twenty characters make two full blocks and a tail of four. With a quote at place 8, the first
  // of the second block, the result is eight letters, the escape, then eleven letters.
  for (std::size_t at = 0; at < plain.size(); ++at)
    for (const auto& [special, escaped] :
         {std::pair{'"', "\\\""}, std::pair{'\x1f', "\\u001f"}, std::pair{'\\', "\\\\"}}) {
      std::string text = plain;
      text[at] = special;
      out.clear();
      cli::append_json_string(out, text);
      EXPECT_EQ(out, '"' + plain.substr(0, at) + escaped + plain.substr(at + 1) + '"') << at;
    }
  out.clear();
  // Ten bytes with the high bit set fill the first block and run into the next. Read as signed
  // they are negative, so a plain "less than 0x20" test would wrongly escape them; only the final
  // 0x01 may be.
  cli::append_json_string(out, "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\x7f\x7f\x01");
  EXPECT_EQ(out, "\"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\x7f\x7f\\u0001\"");
}

// Reals are the shortest text that reads back, whichever way it is found: coordinates of a few binary
// digits past the point, whole numbers (in either notation), tiny, huge and arbitrary doubles.
TEST(JsonOutput, RealsAreTheShortestTextThatReadsBack) {
  // A real must not look like an integer, so ".0" is added when to_chars gives neither a point nor
  // an exponent. 1e4 gives "10000", hence "10000.0", while 1e5 gives the shorter "1e+05" and stays
  // as it is.
  auto expected = [](double value) {
    char digits[32];
    std::string text(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
  };
  std::vector<double> values = {0.5,          -0.5,
                                0.1,          0.125,
                                1.0,          100.0,
                                1e6,          -2e15,
                                123456.78125, 0.09375,
                                1.0 / 3.0,    2147483647.5,
                                2147483648.5, 1e-7,
                                1e300,        0.0,
                                -0.0,         289880.89685058594,
                                1732.5,       15.1328125,
                                1e4,          1e5,
                                120000.0,     1234500000.0,
                                2147483647.0, 0.1 + 0x1p-16,
                                0x1p-16,      0.9999847412109375};
  prolog::random_source random(7);
  for (int i = 0; i < 20000; ++i) {
    const double whole = static_cast<double>(random.below(1u << 30)) * (random.below(2) ? 1 : -1);
    const int bits = static_cast<int>(random.below(24));
    const double fraction = std::ldexp(static_cast<double>(random.below(1u << 24)), -24);
    // The fraction is rounded to the chosen number of binary digits: with bits = 3, 0.40625 scales
    // to 3.25, rounds to 3 and comes back as 0.375. The quotient added to it usually has a long
    // expansion of its own.
    values.push_back(whole / static_cast<double>(1 + random.below(100000)) +
                     std::ldexp(std::round(std::ldexp(fraction, bits)), -bits));
    values.push_back(std::ldexp(static_cast<double>(random.below(1u << 20)), -static_cast<int>(random.below(20))));
    values.push_back(-static_cast<double>(random.below(1ull << 31)) -
                     std::ldexp(static_cast<double>(random.below(1u << 16)), -16));
    // Whole numbers with trailing zeros, where the exponent notation may be the shorter.
    values.push_back(static_cast<double>(random.below(100000)) * std::pow(10.0, random.below(6)));
    // Any finite double at all, from its bits.
    const double any = std::bit_cast<double>(random.below(~0ull));
    // Random bit patterns also produce infinities and NaNs, which have no JSON number form.
    if (std::isfinite(any)) values.push_back(any);
  }
  for (double value : values) {
    std::string out;
    cli::append_json_real(out, value);
    // The text itself is compared, so a longer spelling that reads back to the same double still
    // fails.
    ASSERT_EQ(out, expected(value)) << value;
  }
}

// The web build writes the coordinates' shortest decimals itself: the same text as std::to_chars,
// for values of every size in its range, near short decimals and beside powers of two.
TEST(JsonOutput, TheWebBuildsShortestCoordinatesAreToCharsOwn) {
  prolog::random_source random(11);
  std::vector<double> values = {0.1,
                                0.3,
                                1.0 / 3.0,
                                2147483647.5,
                                452166.66061246395,
                                -77981.08096194267,
                                std::nextafter(0.5, 1.0),
                                std::nextafter(1024.0, 0.0)};
  for (int i = 0; i < 100000; ++i) {
    // Dropping 11 of 64 bits leaves 53, the precision of a double, so the conversion is exact.
    // Scaling by 2^-53 and then by 2^31, both powers of two, spreads the values from 0 up to 2^31
    // without rounding.
    const double any = std::ldexp(static_cast<double>(random.below(~0ull) >> 11), -53) * 2147483648.0;
    values.push_back(any);
    const double rounded = std::round(any * 1000.0) / 1000.0;
    // The doubles just beside a three-decimal number need many more digits than it does, so a
    // writer that settles for the short neighbour is caught. The one above is negated to cover the
    // sign too.
    values.push_back(std::nextafter(rounded, 0.0));
    values.push_back(-std::nextafter(rounded, 1e300));
  }
  int written = 0;
  for (double value : values) {
    char mine[64], theirs[64];
    char* end = arbolex_compat::shortest_fixed(value, mine);
    // A null result means the writer declined the value, which is skipped instead of failing.
    if (!end) continue;
    ++written;
    ASSERT_EQ(std::string(mine, end), std::string(theirs, std::to_chars(theirs, theirs + 64, value).ptr)) << value;
  }
  // About 300,000 values are tried, so this bound keeps the test from passing by declining most of
  // them.
  EXPECT_GT(written, 250000);
}

}  // namespace
