// The option table of arbolex-cli and its parser: short and long names, "--name=value", "-nVALUE",
// and "--" before operands that begin with a hyphen.
#include "cli/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <vector>

#include "configuracion/rule_names.h"
#include "escena/exportar_escena.h"
#include "resolucion/resolver.h"

namespace cli {
namespace {

// An error text, or nothing when the value was taken.
using apply_fn = std::optional<std::string> (*)(cli_options&, std::string_view value);

// Turns argument strings into a cli_options through one table, which also produces the help text.
// parse_into walks the arguments, finds the row for each option, settles where its value comes
// from and lets the row's apply function check and store it; what is left over comes back as
// operands. parse_options uses it for the whole command line, and compared_options uses it again
// on the text given to --compare, starting from a copy of the first build's settings and accepting
// only rows marked construction.
struct option_row {
  char short_name;  // '\0' when the option has only a long name
  std::string_view long_name;
  std::string_view argument;  // the value's placeholder; empty for a flag
  std::string_view help;
  apply_fn apply;
  bool construction = false;  // a setting of the build, which --compare may change for its second build
};

// The whole text must be the number: from_chars skips no blanks and takes no plus sign, and the
// end check refuses a tail, so "12" gives 12 while "12x", " 12", "+12" and the empty text give
// nothing. A value too large for T is refused as well, not wrapped.
template <class T>
std::optional<T> parse_number(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The rule `text` names: its own name or its English alias.
template <class Rule>
std::optional<Rule> lookup(std::string_view text, std::span<const std::pair<std::string_view, Rule>> aliases) {
  // Only rules listed in the alias table are tried, even by their own names, so a rule without a
  // pair here cannot be chosen.
  for (const auto& [alias, rule] : aliases)
    if (text == configuracion::nombre(rule) || text == alias) return rule;
  return std::nullopt;
}

// "random" also stands in the search table; the option's row decides which table is read, so the
// two do not clash.
constexpr std::pair<std::string_view, resolucion::seleccion> selection_names[] = {
    {"left", resolucion::seleccion::izquierda},
    {"right", resolucion::seleccion::derecha},
    {"random", resolucion::seleccion::indeterminada}};

constexpr std::pair<std::string_view, resolucion::busqueda> search_names[] = {
    {"top-down", resolucion::busqueda::arriba},
    {"bottom-up", resolucion::busqueda::abajo},
    {"random", resolucion::busqueda::indeterminada}};

// The size is written out and has to follow the rows: with too small a number the table does not
// compile, with too large a one the rest is filled with blank rows whose apply is null. Row order
// is the order of the help. Each apply function returns an error text and leaves its setting alone
// when the value is refused.
const std::array<option_row, 26> option_table = {{
    {'n', "depth", "N", "depth limit 1..100 (default 10)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       const auto n = parse_number<int>(v);
       // Both ends are accepted: 1 and 100 pass, 0 and 101 do not.
       if (!n || *n < 1 || *n > 100)
         return "the depth limit must be an integer from 1 to 100, not '" + std::string(v) + "'";
       o.nivel = *n;
       return std::nullopt;
     },
     true},
    {'s', "selection", "RULE", "izquierda | derecha | indeterminada (aliases: left, right, random)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       const auto rule = lookup<resolucion::seleccion>(v, selection_names);
       if (!rule) return "unknown selection rule '" + std::string(v) + "'";
       o.regla_seleccion = *rule;
       return std::nullopt;
     },
     true},
    {'b', "search", "RULE", "arriba | abajo | indeterminada (aliases: top-down, bottom-up, random)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       const auto rule = lookup<resolucion::busqueda>(v, search_names);
       if (!rule) return "unknown search rule '" + std::string(v) + "'";
       o.regla_busqueda = *rule;
       return std::nullopt;
     },
     true},
    {'c', "cycles", "", "detection of repeated branches on (default: as arbolex.ini says, else off)",
     [](cli_options& o, std::string_view) -> std::optional<std::string> {
       // Shares its field with --no-cycles, so the later of the two on the line wins. Having both
       // lets either kind of first build be reversed by --compare.
       o.deteccion_ciclos = true;
       return std::nullopt;
     },
     true},
    {'\0', "no-cycles", "", "detection of repeated branches off, whatever arbolex.ini says",
     [](cli_options& o, std::string_view) -> std::optional<std::string> {
       o.deteccion_ciclos = false;
       return std::nullopt;
     },
     true},
    {'\0', "negation", "si|no",
     "negation as failure and the control constructs as built-ins (default: as arbolex.ini says, else si)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       if (v != "si" && v != "no") return "--negation takes si or no, not '" + std::string(v) + "'";
       // Either word sets the optional, so an explicit "no" stays distinct from an option never
       // given, which leaves the choice to the start-up settings.
       o.negacion = v == "si";
       return std::nullopt;
     },
     true},
    {'\0', "unknown", "error|fail",
     "a call to a predicate nobody defines raises existence_error, or fails (default: as arbolex.ini says, else "
     "error)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       if (v != "error" && v != "fail") return "--unknown takes error or fail, not '" + std::string(v) + "'";
       o.unknown_fails = v == "fail";
       return std::nullopt;
     },
     true},
    {'\0', "after-error", "stop|continue",
     "the build ends at the first error, as Prolog's run does, or goes on to show the rest"
     " (default: as arbolex.ini says, else stop)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       if (v != "stop" && v != "continue")
         return "--after-error takes stop or continue, not '" + std::string(v) + "'";
       o.after_error_continues = v == "continue";
       return std::nullopt;
     },
     true},
    {'\0', "library", "steps|clauses",
     "a list library predicate as one step, or resolved with its clauses (default: as arbolex.ini says, else "
     "steps)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       if (v != "steps" && v != "clauses") return "--library takes steps or clauses, not '" + std::string(v) + "'";
       // The check above leaves two words, so anything but "steps" is "clauses" here. The row is
       // not marked construction: --compare refuses it and the second build keeps the first one's
       // value.
       o.biblioteca = v == "steps" ? resolucion::modo_biblioteca::pasos : resolucion::modo_biblioteca::clausulas;
       return std::nullopt;
     }},
    {'\0', "text-fit", "si|no",
     "the drawing's layout knows the texts: nodes and arc labels never overlap, and JSON gives their boxes"
     " (default: as arbolex.ini says, else si)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       if (v != "si" && v != "no") return "--text-fit takes si or no, not '" + std::string(v) + "'";
       o.ajuste_textos = v == "si";
       return std::nullopt;
     }},
    {'\0', "arc-labels", "WHAT",
     "the drawing's arc labels: umg (unifier), numclausula (clause number), ambos (default) or ninguna (cut"
     " marks only)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       if (v != "umg" && v != "numclausula" && v != "ambos" && v != "ninguna")
         return "--arc-labels takes umg, numclausula, ambos or ninguna, not '" + std::string(v) + "'";
       // Stored as the word itself, already checked, in a string of its own because v only views
       // the argument.
       o.etiqueta_arcos = std::string(v);
       return std::nullopt;
     }},
    {'\0', "goals", "WHAT",
     "the drawing's node texts: completo (default), seleccionado (the selected literal) or elidido (it in"
     " place, the others as ...)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       if (v != "completo" && v != "seleccionado" && v != "elidido")
         return "--goals takes completo, seleccionado or elidido, not '" + std::string(v) + "'";
       o.objetivo_mostrado = std::string(v);
       return std::nullopt;
     }},
    {'\0', "hide-failures", "si|no", "draw only the paths to successes, marking where branches were left out",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       if (v != "si" && v != "no") return "--hide-failures takes si or no, not '" + std::string(v) + "'";
       o.hide_failures = v == "si";
       return std::nullopt;
     }},
    {'\0', "goal-width", "N", "cut the drawing's node texts to N characters a line, 0 (default) for no limit",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       const auto n = parse_number<int>(v);
       // Unlike the depth, 0 is a valid value here; -1 and 201 are refused.
       if (!n || *n < 0 || *n > 200)
         return "the goal width must be an integer from 0 to 200, not '" + std::string(v) + "'";
       o.goal_width = *n;
       return std::nullopt;
     }},
    {'\0', "seed", "N", "seed for the random rules (reproducible trees)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       // Parsed as unsigned 64-bit, so "-1" is refused instead of wrapping to a huge seed. 0 is a
       // seed like the others, since only an empty optional means that none was given.
       const auto seed = parse_number<std::uint64_t>(v);
       if (!seed) return "the seed must be a non-negative integer, not '" + std::string(v) + "'";
       o.seed = *seed;
       return std::nullopt;
     },
     true},
    {'f', "format", "FORMAT",
     "text (default), json, tikz (the drawing as a LaTeX document) or beamer (slides that grow the tree)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       // The default has its own branch so that a later "-f text" can override an earlier "-f
       // json".
       if (v == "text") o.formato = output_format::text;
       else if (v == "json") o.formato = output_format::json;
       else if (v == "tikz") o.formato = output_format::tikz;
       else if (v == "beamer") o.formato = output_format::beamer;
       else return "unknown format '" + std::string(v) + "'";
       return std::nullopt;
     }},
    {'\0', "tikz-snippet", "", "TikZ (-f tikz, -e FILE.tex): a tikzpicture to \\input, not a whole document",
     [](cli_options& o, std::string_view) -> std::optional<std::string> {
       o.tikz_snippet = true;
       return std::nullopt;
     }},
    {'\0', "slides", "node|success",
     "beamer: each slide shows one node more (default) or all up to the next success",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       if (v != "node" && v != "success") return "--slides takes node or success, not '" + std::string(v) + "'";
       o.slides_per_success = v == "success";
       return std::nullopt;
     }},
    {'\0', "tight", "", "EPS upright at natural size with the drawing's own bounding box, PDF without a margin",
     [](cli_options& o, std::string_view) -> std::optional<std::string> {
       o.tight = true;
       return std::nullopt;
     }},
    {'o', "output", "FILE", "write the tree to FILE instead of standard output",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       // An empty name is what cli_options uses for standard output, so "--output=" must be
       // refused here or it would pass for an option not given.
       if (v.empty()) return std::string("the output file name is empty");
       o.fichero_salida = v;
       return std::nullopt;
     }},
    {'e', "export", "FILE", "also draw the whole tree into FILE: .eps, .pdf, .svg, .png or .tex (TikZ)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       // The ending is checked while parsing, so a name that format_of does not recognise is a
       // usage error.
       if (!escena::format_of(v))
         return "the export file must end in .eps, .pdf, .svg, .png or .tex, not '" + std::string(v) + "'";
       o.fichero_exportado = v;
       return std::nullopt;
     }},
    {'t', "trace", "N", "print the unification trace of node N (made by a program clause) instead of the tree",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       const auto n = parse_number<int>(v);
       // Only the lower bound can be checked here, as the size of the tree is not known while
       // parsing.
       if (!n || *n < 1) return "the node to trace must be a positive integer, not '" + std::string(v) + "'";
       o.traza = *n;
       return std::nullopt;
     }},
    {'\0', "max-nodes", "N",
     "the memory guard's node budget (default: ARBOLEX_MAX_NODES, else max_nodos in arbolex.ini)",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       // The budget's limits belong to the resolver; its parser and its max_node_budget serve both
       // the check and the message, so the two agree.
       const auto n = resolucion::parse_node_budget(v);
       if (!n)
         return "the node budget must be an integer from 1 to " + std::to_string(resolucion::max_node_budget) +
                ", not '" + std::string(v) + "'";
       o.max_nodes = *n;
       return std::nullopt;
     },
     true},
    {'\0', "compare", "OPTIONS",
     "build the goal a second time with these construction options changed (e.g. \"-s derecha\") and write"
     " the comparison of the two trees instead of the tree",
     [](cli_options& o, std::string_view v) -> std::optional<std::string> {
       // Kept as raw text, because the second build starts from the finished first settings: in
       // "--compare '-n 5' -s right" the later -s right counts for both builds. parse_options
       // checks the text at its end.
       o.comparar = std::string(v);
       return std::nullopt;
     }},
    {'h', "help", "", "show this help and stop",
     [](cli_options& o, std::string_view) -> std::optional<std::string> {
       o.ayuda = true;
       return std::nullopt;
     }},
    {'\0', "version", "", "show the version and those of the libraries in use, and stop",
     [](cli_options& o, std::string_view) -> std::optional<std::string> {
       o.version = true;
       return std::nullopt;
     }},
}};

// The '\0' test keeps an argument with a null character after its hyphen from matching the first
// row that has only a long name.
const option_row* find_short(char name) {
  for (const option_row& row : option_table)
    if (row.short_name != '\0' && row.short_name == name) return &row;
  return nullptr;
}

// Names must match in full: "--dep" is not taken for "--depth".
const option_row* find_long(std::string_view name) {
  for (const option_row& row : option_table)
    if (row.long_name == name) return &row;
  return nullptr;
}

// Parses `args` into `options`: the operands are returned, the rows allowed are the construction ones
// when `construction_only`.
std::variant<std::vector<std::string_view>, usage_error> parse_into(cli_options& options,
                                                                    std::span<const std::string_view> args,
                                                                    bool construction_only) {
  std::vector<std::string_view> operands;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--") {
      // Everything after the first free-standing "--" is an operand, further "--" included.
      operands.insert(operands.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    // An empty argument or a lone "-" is an operand. Operands may stand between options, since the
    // loop simply goes on.
    if (arg.size() < 2 || arg[0] != '-') {
      operands.push_back(arg);
      continue;
    }
    const option_row* row = nullptr;
    std::optional<std::string_view> attached;  // a value written in the same argument
    std::string shown;
    if (arg[1] == '-') {
      std::string_view name = arg.substr(2);
      // The split is at the first equals sign, so "--compare=--depth=5" has the name compare and
      // the value "--depth=5".
      if (const auto eq = name.find('='); eq != std::string_view::npos) {
        attached = name.substr(eq + 1);
        name = name.substr(0, eq);
      }
      row = find_long(name);
      shown = "--" + std::string(name);
    } else {
      row = find_short(arg[1]);
      // The rest of the argument is the value, so "-n5" gives "5". Short flags cannot be joined:
      // "-ch" is -c with the value "h" and is refused below. "-n=5" gives "=5", which the depth
      // does not accept.
      if (arg.size() > 2) attached = arg.substr(2);
      shown = std::string(arg.substr(0, 2));
    }
    if (row == nullptr) return usage_error{"unknown option '" + std::string(arg) + "'"};
    // Tested before a value is looked for, so a row that is not allowed is reported as such even
    // when its value is missing.
    if (construction_only && !row->construction)
      return usage_error{"--compare takes only construction options, not " + shown};

    std::string_view value;
    if (row->argument.empty()) {
      // An attached value counts even when empty, so "--cycles=" is refused too.
      if (attached) return usage_error{"option " + shown + " takes no value"};
    } else if (attached) {
      value = *attached;
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like, a leading hyphen or "--" included: "-t
      // -c" tries "-c" as the node number. Advancing i keeps the loop from reading it again as an
      // option.
      value = args[++i];
    } else {
      return usage_error{"option " + shown + " needs a value (" + std::string(row->argument) + ")"};
    }
    // Rows act in the order given, so a repeated option keeps its last value. After an error the
    // options may be partly changed; both callers then return the error and drop them.
    if (auto error = row->apply(options, value)) return usage_error{*error};
  }
  return operands;
}

}  // namespace

// Starts from all the first build's settings, so whatever the text does not mention stays equal in
// both builds, PROGRAM and GOAL included.
std::variant<cli_options, usage_error> compared_options(const cli_options& first) {
  cli_options second = first;
  // The copy must not carry the comparison along, or the second set of options would ask for one
  // itself.
  second.comparar.reset();
  std::vector<std::string_view> words;
  // words holds views into this string, and so do the operands parsed from them, so it has to live
  // until the function returns.
  const std::string text = first.comparar.value_or("");
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = text.find_first_not_of(" \t", i);
    if (start == std::string_view::npos) break;
    // With no blank after the word, find_first_of gives npos and min turns it into the text's
    // length. In " -s  derecha" the words run from 1 to 3 and from 5 to 12. There is no quoting,
    // so a value cannot contain a blank.
    const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
    words.push_back(std::string_view(text).substr(start, end - start));
    i = end;
  }
  auto parsed = parse_into(second, words, true);
  if (auto* error = std::get_if<usage_error>(&parsed)) return *error;
  if (!std::get<std::vector<std::string_view>>(parsed).empty())
    return usage_error{"--compare takes options only, not '" +
                       std::string(std::get<std::vector<std::string_view>>(parsed).front()) + "'"};
  return second;
}

std::variant<cli_options, usage_error> parse_options(std::span<const std::string_view> args) {
  cli_options options;
  auto parsed = parse_into(options, args, false);
  if (auto* error = std::get_if<usage_error>(&parsed)) return *error;
  const auto& operands = std::get<std::vector<std::string_view>>(parsed);
  // Help and version need no operands, so they return before the count. An invalid option
  // elsewhere on the line has already been reported by then.
  if (options.ayuda || options.version) return options;
  if (operands.size() != 2)
    return usage_error{"expected PROGRAM and GOAL, got " + std::to_string(operands.size()) + " operand(s)"};
  options.programa = operands[0];
  options.objetivo = operands[1];
  if (options.comparar) {
    // Each of the two replaces the tree in the output, so only one can be asked for.
    if (options.traza) return usage_error{"--compare and --trace cannot be used together"};
    // A trial run whose result is dropped: a mistake inside the --compare text becomes a usage
    // error of the whole command line. It comes last because it copies the finished options.
    if (auto checked = compared_options(options); std::holds_alternative<usage_error>(checked))
      return std::get<usage_error>(checked);
  }
  return options;
}

std::string usage_text() {
  std::string text = "usage: arbolex-cli [options] PROGRAM GOAL\n";
  for (const option_row& row : option_table) {
    // Both forms are six characters wide, so long names line up whether or not there is a short
    // one.
    std::string left = row.short_name != '\0' ? std::string("  -") + row.short_name + ", " : std::string(6, ' ');
    left += "--" + std::string(row.long_name);
    if (!row.argument.empty()) left += " " + std::string(row.argument);
    // Short labels are padded to 25 columns: "  -n, --depth N" has 15 characters and gets 10
    // blanks. Longer ones are left whole, as resize would cut them, and their help follows after
    // one blank.
    if (left.size() < 25) left.resize(25, ' ');
    text += left + " " + std::string(row.help) + "\n";
  }
  return text +
         "exit status: 0 with the tree written, 1 when no tree could be built or written, 2 for a usage error,\n"
         "3 with the tree written where Prolog's run ends at an error\n";
}

}  // namespace cli
