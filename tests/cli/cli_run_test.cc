// arbolex-cli run as a process on small fixture programs: exit status, messages, text and JSON output.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli_json_reader.h"
#include "configuracion/arbolex_ini.h"
#include "escena/tree_items.h"
#include "escena/tree_scene.h"
#include "prolog/random.h"
#include "resolucion/resolver.h"

namespace {

namespace fs = std::filesystem;
using cli_test::json;
using cli_test::parse_json;

// Runs the built command in child processes and checks its exit status, its two output streams and
// the files it leaves. SetUp gives each test an empty folder, run() executes the command inside it
// and collects the result, and run_json() adds the JSON option and parses what comes back.
// Relative names in the arguments therefore mean files in that folder, put there with write(),
// while fixture() names the shared inputs in the source tree. One test also builds and draws the
// same trees inside the test process, to compare positions.
const fs::path fixtures = fs::path(ARBOLEX_SOURCE_DIR) / "tests/cli/fixtures";

std::string fixture(const std::string& name) { return (fixtures / name).string(); }

// A file that can't be opened reads as empty text, so a run that never created its output looks
// like one that printed nothing; the exit status tells them apart.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct outcome {
  // -1 stands for a child that did not exit by itself, for instance one killed by a signal. No
  // real exit status is negative, so it can't be mistaken for one.
  int status = -1;
  std::string out;
  std::string err;
};

// A working directory of its own for each run, so that no arbolex.ini or language file leaks in.
class CliRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("arbolex-cli-test-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  outcome run(const std::vector<std::string>& args, const std::string& command = "arbolex-cli") const {
    const fs::path out_file = dir / "stdout.txt", err_file = dir / "stderr.txt";
    const std::string binary = std::string(ARBOLEX_BINARY_DIR) + "/" + command;
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      const int out = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0 || err < 0 || ::chdir(dir.c_str()) != 0) ::_exit(127);
      ::alarm(60);                // a run that hangs fails its test instead of stopping the whole suite
      if (file_size_limit > 0) {  // a disk that fills up: writes past the limit fail
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{file_size_limit, file_size_limit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      ::dup2(out, 1);
      ::dup2(err, 2);
      ::execv(binary.c_str(), argv.data());
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out_file), read_file(err_file)};
  }

  // The format option goes in front, before the file names. The checks are EXPECT and not ASSERT
  // because ASSERT can only return from a void function. After a failed parse the caller gets a
  // JSON null, and looking up a member in it throws, which ends the test as a failure.
  json run_json(std::vector<std::string> args) const {
    args.insert(args.begin(), {"-f", "json"});
    const outcome r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    const auto doc = parse_json(r.out);
    EXPECT_TRUE(doc) << r.out;
    return doc.value_or(json{});
  }

  // The temporary stream closes at the end of the statement, so the file is complete before a
  // later run reads it. An existing file of that name is overwritten.
  void write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }

  fs::path dir;
  // It applies to every run() after it is set. Each test has a fixture object of its own, so the
  // next test starts at 0 again.
  rlim_t file_size_limit = 0;  // the largest file a run may write; 0: no limit
};

TEST_F(CliRun, WorkedExampleGivesTheExpectedDocument) {
  // Laid out as points, the document has no boxes.
  const json doc = run_json({"--text-fit", "no", fixture("ejemplo/programa"), fixture("ejemplo/objetivo.pl")});
  const auto expected = parse_json(read_file(fixtures / "ejemplo/arbol.json"));
  // ASSERT, because the next line dereferences the value: an unreadable expected file must stop
  // the test here.
  ASSERT_TRUE(expected);
  EXPECT_EQ(doc, *expected);
}

TEST_F(CliRun, TextShowsOneIndentedLinePerNode) {
  const outcome r = run({fixture("ejemplo/programa"), fixture("ejemplo/objetivo")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "1: p(Z)\n"
            "  [cl 1 {X1/Z}] 2: q(Z)\n"
            "    [cl 3 {Z/b}] 3: \u25a1  exito {Z/b}\n"
            "  [cl 2 {Z/a}] 4: \u25a1  exito {Z/a}\n");

  EXPECT_EQ(run({fixture("corte_ciclo"), fixture("corte")}).out,
            "1: p(X)\n"
            "  [cl 1 {X1/X}] 2: q(X), !\n"
            "    [cl 3 {X/a}] 3: !\n"
            "      [ac 1 {}] 4: \u25a1  exito {X/a}\n"
            "    [cl 4 {X/b}] 5: !  corte 1\n"
            "  [cl 2 {X/c}] 6: \u25a1  corte 1\n");
  EXPECT_EQ(run({"-c", "-n", "2", fixture("repetida"), fixture("repetida_objetivo")}).out,
            "1: a\n"
            "  [cl 1 {}] 2: b\n"
            "    [cl 3 {}] 3: \u25a1  exito {}\n"
            "  [cl 2 {}] 4: b  ciclo 2 (repetida)\n");
  EXPECT_EQ(run({"-n", "1", fixture("ejemplo/programa"), fixture("ejemplo/objetivo")}).out,
            "1: p(Z)\n"
            "  [cl 1 {X1/Z}] 2: q(Z)  tope\n"
            "  [cl 2 {Z/a}] 3: \u25a1  exito {Z/a}\n");
  EXPECT_EQ(run({fixture("tres"), fixture("fallo")}).out, "1: c(4)  fallo\n");
  // Printed text that leaves its line open does not run into the tree.
  EXPECT_EQ(run({fixture("tres"), fixture("sin_salto")}).out,
            "hola\n1: write(hola)\n  [prim {}] 2: \u25a1  exito {}\n");
}

TEST_F(CliRun, PrintedOutputGoesToStdoutWithTextAndIntoSalidaWithJson) {
  // A tab, a double quote, a backslash and line breaks: the characters that JSON has to escape, so
  // reading the string back proves both the escaping and that nothing was dropped.
  const std::string printed = "x\ty\"z\\\nfin\n";
  const outcome text = run({fixture("tres"), fixture("escritura")});
  EXPECT_EQ(text.out.substr(0, printed.size()), printed);

  const json doc = run_json({fixture("tres"), fixture("escritura")});
  EXPECT_EQ(doc["salida"].str(), printed);
  // The goal is shown as quoted Prolog text: the tab appears as a backslash and a t, the backslash
  // is doubled, and the double quote stays as it is inside single quotes.
  EXPECT_EQ(doc["arbol"]["objetivo"][0].str(), "write('x\\ty\"z\\\\')");
}

TEST_F(CliRun, DepthLimitLeavesAreToppedOrSuccessesAndSetTheState) {
  const json doc = run_json({"-n", "1", fixture("ejemplo/programa"), fixture("ejemplo/objetivo")});
  EXPECT_EQ(doc["estado"].str(), "incompleto");
  EXPECT_EQ(doc["maxima_profundidad"].num(), 1);
  // `tipo` says what kind of leaf a node is and `fin` why the branch ended there. They agree for
  // node 2, stopped with q(Z) unsolved, and differ for the empty goal beside it, a success that
  // also lies at the limit.
  const json& hijos = doc["arbol"]["hijos"];
  EXPECT_EQ(hijos[0]["tipo"].str(), "tope");
  EXPECT_EQ(hijos[0]["fin"].str(), "tope");
  // An empty goal at the limit is a success.
  EXPECT_EQ(hijos[1]["tipo"].str(), "exito");
  EXPECT_EQ(hijos[1]["fin"].str(), "tope");

  // With depth 2 the deepest node, the empty goal of node 3, lies exactly at the limit. No goal is
  // left unsolved, so the state is `completo` all the same.
  const json whole = run_json({"--depth=2", fixture("ejemplo/programa"), fixture("ejemplo/objetivo")});
  EXPECT_EQ(whole["estado"].str(), "completo");
}

// The document is written as the nodes come: a failure's empty children list and every open list
// above it must close before the next branch starts higher up.
TEST_F(CliRun, JsonNestsFailuresBeforeTheBranchesAfterThem) {
  write("p.pl", "a :- b, c.\na.\nb :- d.\nb.\n:- dynamic c/0, d/0.\n");
  write("g.pl", ":- a.\n");
  const json doc = run_json({(dir / "p.pl").string(), (dir / "g.pl").string()});
  const json& first = doc["arbol"]["hijos"][0];
  EXPECT_EQ(first["numero"].num(), 2);
  EXPECT_EQ(first["hijos"][0]["numero"].num(), 3);
  EXPECT_EQ(first["hijos"][0]["hijos"], json{cli_test::json_array{}});
  EXPECT_EQ(first["hijos"][1]["numero"].num(), 4);
  EXPECT_EQ(first["hijos"][1]["hijos"], json{cli_test::json_array{}});
  EXPECT_EQ(std::get<cli_test::json_array>(first["hijos"].value).size(), 2u);
  EXPECT_EQ(doc["arbol"]["hijos"][1]["numero"].num(), 5);
  EXPECT_EQ(doc["arbol"]["hijos"][1]["tipo"].str(), "exito");
}

TEST_F(CliRun, CutAndLoopMarks) {
  const json cut = run_json({fixture("corte_ciclo"), fixture("corte")});
  const json& second = cut["arbol"]["hijos"][0];
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces. Numbers are written 1.0 because the reader holds each number as a double.
  EXPECT_EQ(second["hijos"][0]["hijos"][0]["paso"], (json{cli_test::json_object{{"ac", json{1.0}}}}));
  EXPECT_EQ(second["hijos"][1]["tipo"].str(), "corte");
  EXPECT_EQ(second["hijos"][1]["fin"], (json{cli_test::json_object{{"corte", json{1.0}}}}));
  // The pruned node has an empty goal, yet its type is `corte` and not `exito`.
  EXPECT_EQ(cut["arbol"]["hijos"][1]["tipo"].str(), "corte");

  // A goal that repeats one above it on its own branch is cut without any option: here the child
  // loops back to node 1.
  const json loop = run_json({fixture("corte_ciclo"), fixture("ciclo")});
  EXPECT_EQ(loop["arbol"]["hijos"][0]["tipo"].str(), "ciclo");
  EXPECT_EQ(loop["arbol"]["hijos"][0]["fin"],
            (json{cli_test::json_object{{"ciclo", json{1.0}}, {"clase", json{std::string("ciclica")}}}}));

  // Repetitions of another branch are cut only with cycle detection on.
  const json repeated = run_json({"-c", fixture("repetida"), fixture("repetida_objetivo")});
  EXPECT_EQ(repeated["arbol"]["hijos"][1]["fin"],
            (json{cli_test::json_object{{"ciclo", json{2.0}}, {"clase", json{std::string("repetida")}}}}));
  const json expanded = run_json({fixture("repetida"), fixture("repetida_objetivo")});
  EXPECT_EQ(expanded["arbol"]["hijos"][1]["tipo"].str(), "nodo");
}

// In the first branch r fails, so \+r holds and q succeeds (node 8), and that makes \+q fail at
// node 3. A subsidiary tree takes its numbers before the node's own children: 6 and 7 under node 5
// come before 8. On indentation: node 3 starts at 4 blanks, an ordinary child would start at 6,
// and its [subarbol] line starts at 8.
TEST_F(CliRun, SubsidiaryTreesHangFromTheirNodes) {
  // Text: under its node, marked [subarbol] and indented two more blanks per tree it hangs in.
  EXPECT_EQ(run({fixture("negacion"), fixture("negacion_objetivo")}).out,
            "1: p;findall(X,e(X),L)\n"
            "  [prim {}] 2: p\n"
            "    [cl 1 {}] 3: \\+q  fallo\n"
            "        [subarbol] 4: q\n"
            "          [cl 2 {}] 5: \\+r\n"
            "              [subarbol] 6: r\n"
            "                [cl 3 {}] 7: fail  fallo\n"
            "            [prim {}] 8: \u25a1  exito {X/X,L/L}\n"
            "  [prim {}] 9: findall(X,e(X),L)\n"
            "      [subarbol] 10: e(X)\n"
            "        [cl 4 {X/1}] 11: \u25a1  exito {X/1,L/L}\n"
            "        [cl 5 {X/2}] 12: \u25a1  exito {X/2,L/L}\n"
            "    [prim {L/[1,2]}] 13: \u25a1  exito {X/X,L/[1,2]}\n");
  // JSON: the node's "subarbol", then its children or end mark.
  const json doc = run_json({fixture("negacion"), fixture("negacion_objetivo")});
  const json& negated = doc["arbol"]["hijos"][0]["hijos"][0];
  EXPECT_EQ(negated["tipo"].str(), "fallo");
  EXPECT_EQ(negated["subarbol"]["numero"], json{4.0});
  EXPECT_EQ(negated["subarbol"]["hijos"][0]["subarbol"]["hijos"][0]["tipo"].str(), "fallo");
  EXPECT_EQ(negated["subarbol"]["hijos"][0]["hijos"][0]["tipo"].str(), "exito");
  // The subsidiary tree collects the answers 1 and 2 at nodes 11 and 12; only then does the
  // findall node get its own child, which binds L to [1,2].
  const json& findall = doc["arbol"]["hijos"][1];
  EXPECT_EQ(findall["subarbol"]["hijos"][1]["numero"], json{12.0});
  EXPECT_EQ(findall["hijos"][0]["sustitucion"].str(), "{L/[1,2]}");
  // Undecided at the depth limit: the end mark follows the subsidiary tree, at every nesting.
  const json undecided = run_json({"-n", "4", fixture("indecisa"), fixture("indecisa_objetivo")});
  // A subsidiary tree stopped by the limit decides nothing, so the node it hangs from ends in
  // `tope` too, and so does the node around that one.
  const json& outer = undecided["arbol"]["hijos"][0];
  EXPECT_EQ(outer["fin"].str(), "tope");
  EXPECT_EQ(outer["subarbol"]["hijos"][0]["fin"].str(), "tope");
  EXPECT_EQ(outer["subarbol"]["hijos"][0]["subarbol"]["numero"], json{5.0});
  // Switched off, the constructs are ordinary literals without clauses.
  EXPECT_EQ(run({"--negation", "no", fixture("negacion"), fixture("negacion_objetivo")}).out,
            "1: p;findall(X,e(X),L)  fallo\n");
}

// Every node's box and arc label's box are those the drawing of the same tree puts its texts in, at the
// font the start-up file chooses; the root has no label.
TEST_F(CliRun, JsonGivesTheBoxesTheDrawingUses) {
  for (const auto& [programa, objetivo] : {std::pair{fixture("negacion"), fixture("negacion_objetivo")},
                                           std::pair{fixture("corte_ciclo"), fixture("corte")}}) {
    SCOPED_TRACE(programa);
    const json doc = run_json({programa, objetivo});
    std::map<int, std::array<double, 4>> cajas, etiquetas;
    std::function<void(const json&)> walk = [&](const json& node) {
      const int numero = static_cast<int>(node["numero"].num());
      auto box = [](const json& b) {
        return std::array<double, 4>{b[0].num(), b[1].num(), b[2].num(), b[3].num()};
      };
      cajas[numero] = box(node["caja"]);
      const auto& fields = std::get<cli_test::json_object>(node.value);
      const bool labelled = std::ranges::any_of(fields, [](const auto& f) { return f.key == "caja_etiqueta"; });
      EXPECT_EQ(labelled, numero != 1) << numero;
      if (labelled) etiquetas[numero] = box(node["caja_etiqueta"]);
      if (std::ranges::any_of(fields, [](const auto& f) { return f.key == "subarbol"; })) walk(node["subarbol"]);
      if (std::ranges::any_of(fields, [](const auto& f) { return f.key == "hijos"; }))
        for (const json& child : std::get<cli_test::json_array>(node["hijos"].value)) walk(child);
    };
    walk(doc["arbol"]);

    configuracion::informacion_general infoG;
    configuracion::informacion_visualizacion infoV;
    configuracion::informacion_construccion infoC;
    configuracion::informacion_colores infoCol;
    configuracion::choose_start_font(infoG, infoV);
    escena::recorrido<escena::informacion_arbol> recArbol;
    escena::recorrido<escena::informacion_programa> recProg;
    escena::escena scene;
    escena::tree_items items(infoG, infoV, infoCol, recArbol, recProg);
    escena::tree_scene drawing(scene, recArbol, recProg, infoV, infoC, infoG, infoCol);
    prolog::random_source random(1);
    resolucion::build_request request(random);
    request.programa = programa;
    request.objetivo = objetivo;
    items.cargar(std::get<resolucion::display_tree>(resolucion::resolver_xpce(request)));
    drawing.programa_return();
    ASSERT_EQ(cajas.size(), static_cast<std::size_t>(infoG.numero_nodos));
    for (int k = 1; k <= infoG.numero_nodos; ++k) {
      const escena::graphical& text = scene.at(recArbol.elemento(k)->texto_objetivo.id);
      const std::array<double, 4> drawn{text.x, text.y, text.w, text.h};
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(cajas[k][i], drawn[i], 1e-3) << "node " << k;
    }
    // The label is drawn right after its node's text.
    for (const auto& [k, box] : etiquetas) {
      const escena::graphical& label = scene.at(recArbol.elemento(k)->texto_objetivo.id + 1);
      ASSERT_EQ(label.kind, escena::graphical_kind::text);
      const std::array<double, 4> drawn{label.x, label.y, label.w, label.h};
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(box[i], drawn[i], 1e-3) << "label of node " << k;
    }
  }
}

TEST_F(CliRun, RulesAndAliasesAndSeeds) {
  // The arguments are taken by value because the two fixture names are added behind the options of
  // each call.
  const auto tree = [&](std::vector<std::string> args) {
    args.push_back(fixture("tres"));
    args.push_back(fixture("tres_objetivo"));
    return run_json(args)["arbol"];
  };
  const json right = tree({"-s", "derecha"});
  EXPECT_EQ(tree({"--selection", "right"}), right);
  // In the goal c(X), c(Y), c(Z) the rightmost literal is solved first, which shows in the first
  // child as the literal it came from.
  EXPECT_EQ(right["hijos"][0]["objetivo_padre"].str(), "c(Z)");
  const json bottom_up = tree({"-b", "abajo"});
  EXPECT_EQ(tree({"--search=bottom-up"}), bottom_up);
  // The clauses are tried from the last to the first, so the leftmost branch uses clause 3.
  EXPECT_EQ(bottom_up["hijos"][0]["paso"], (json{cli_test::json_object{{"cl", json{3.0}}}}));
  // The same seed gives the same random tree.
  EXPECT_EQ(tree({"-s", "random", "-b", "random", "--seed", "42"}),
            tree({"-s", "indeterminada", "-b", "indeterminada", "--seed", "42"}));
}

TEST_F(CliRun, FailuresShowTheMessageTextAndExitWithOne) {
  // The Spanish texts, from the language file beside the command.
  struct failure {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<failure> table = {
      {{"nofile", fixture("ejemplo/objetivo")}, "No se ha encontrado \n\nnofile\n"},
      {{fixture("sintaxis"), fixture("ejemplo/objetivo")},
       fixture("sintaxis") + ":1:9: entre dos términos hace falta un operador o una coma\np(X :- q.\n        ^\n"},
  };
  for (const auto& [args, message] : table) {
    const outcome r = run(args);
    EXPECT_EQ(r.status, 1) << args[0];
    EXPECT_EQ(r.out, "");
    ASSERT_GE(r.err.size(), message.size());
    EXPECT_EQ(r.err.substr(r.err.size() - message.size()), message);
  }
}

// Syntax errors are told as compilers tell them, in a sentence of the user's language, never in the
// reader's identifiers.
TEST_F(CliRun, SyntaxErrorsGiveFileLineColumnASentenceAndACaret) {
  const std::string programa = fixture("ejemplo/programa");
  struct error_case {
    std::string goal;
    std::string expected;
  };
  const error_case cases[] = {
      {":- X = f(.\n", "e.pl:1:10: la cláusula termina donde aún faltaba un término\n:- X = f(.\n         ^\n"},
      {":- X = a :- b :- c.\n",
       "e.pl:1:10: las prioridades de los operadores no permiten juntarlos así (ponga paréntesis)\n"
       ":- X = a :- b :- c.\n         ^\n"},
      {"\n:- X = f(a\n\n",
       "e.pl:2:11: el fichero termina antes de que acabe la cláusula\n:- X = f(a\n          ^\n"},
      {":-\tX = 'caf\u00e9' é.\n",
       "e.pl:1:15: entre dos términos hace falta un operador o una coma\n:-\tX = 'caf\u00e9' é.\n  \t           "
       "^\n"},
  };
  for (const error_case& c : cases) {
    write("e.pl", c.goal);
    const outcome r = run({programa, "e.pl"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.expected);
  }
  // A line of a megabyte is shown as a window of 100 characters around the column, here its end.
  write("e.pl", ":- X = [" + std::string(1'000'000, 'a') + " b].\n");
  const outcome wide = run({programa, "e.pl"});
  EXPECT_NE(wide.err.find("e.pl:1:1000010: "), std::string::npos) << wide.err.substr(0, 200);
  EXPECT_LT(wide.err.size(), 600u);
  EXPECT_TRUE(wide.err.ends_with("\n…" + std::string(96, 'a') + " b].\n" + std::string(98, ' ') + "^\n"));
}

// A tree with error leaves, or one that the memory guard stopped, is written all the same, and a
// warning on standard error says what happened.
TEST_F(CliRun, ErrorLeavesAndTheMemoryGuardKeepTheTreeWithAWarning) {
  const outcome error = run({fixture("tres"), fixture("evaluacion")});
  EXPECT_EQ(error.status, 3);
  EXPECT_EQ(error.out, "1: X is foo+1  error type_error(evaluable, foo/0)\n");
  EXPECT_TRUE(
      error.err.ends_with("El árbol se detuvo en un error en el nodo 1: type_error(evaluable, foo/0)\n"
                          "un argumento no era del tipo que se pedía.\n"))
      << error.err;
  const outcome as_json = run({"-f", "json", fixture("tres"), fixture("evaluacion")});
  EXPECT_EQ(as_json.status, 3);
  const auto parsed = parse_json(as_json.out);
  ASSERT_TRUE(parsed) << as_json.out;
  const json& doc = *parsed;
  EXPECT_EQ(doc["estado"].str(), "incompleto");
  EXPECT_EQ(doc["arbol"]["tipo"].str(), "error");
  EXPECT_EQ(doc["arbol"]["fin"],
            (json{cli_test::json_object{{"error", json{std::string("type_error(evaluable, foo/0)")}}}}));
  EXPECT_EQ(doc["arbol"]["texto"].str(),
            "1) X is foo+1\nerror: foo/0 no es de tipo evaluable\ntype_error(evaluable, foo/0)");

  const outcome guarded = run({"--max-nodes", "5", fixture("tres"), fixture("tres_objetivo")});
  EXPECT_EQ(guarded.status, 0);
  EXPECT_EQ(guarded.out.rfind("1: c(X), c(Y), c(Z)\n", 0), 0u) << guarded.out;
  EXPECT_NE(guarded.out.find("[cl 3 {X/3}] 10: c(Y), c(Z)  tope\n"), std::string::npos) << guarded.out;
  EXPECT_TRUE(
      guarded.err.ends_with("La construcción se detuvo al llegar al máximo de 5 nodos (max_nodos).\n"
                            "Gráfico incompleto\n"))
      << guarded.err;
  EXPECT_EQ(run_json({"--max-nodes", "5", fixture("tres"), fixture("tres_objetivo")})["limite"].str(), "nodos");
}

// An unknown predicate ends the run with status 3, or fails with --unknown fail; --after-error continue
// builds past the error, the status still telling that Prolog's run ends there.
TEST_F(CliRun, UnknownPredicatesAndWhatFollowsAnError) {
  write("familia.pl", "padre(juan, pedro).\npadre(juan, eva).\nabuelo(X, Z) :- padre(X, Y), pdare(Y, Z).\n");
  write("abuelo.pl", ":- abuelo(juan, Q).\n");
  struct run_case {
    std::vector<std::string> options;
    int status;
    std::string last_line;
  };
  const run_case table[] = {
      {{}, 3, "[cl 1 {Y1/pedro}] 3: pdare(pedro,Q)  error existence_error(procedure, pdare/2)"},
      {{"--unknown", "fail"}, 0, "[cl 2 {Y1/eva}] 4: pdare(eva,Q)  fallo"},
      {{"--after-error", "continue"},
       3,
       "[cl 2 {Y1/eva}] 4: pdare(eva,Q)  error existence_error(procedure, pdare/2)"},
  };
  for (const run_case& c : table) {
    std::vector<std::string> args = c.options;
    args.push_back((dir / "familia.pl").string());
    args.push_back((dir / "abuelo.pl").string());
    const outcome r = run(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    std::string out = r.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    const std::string last = out.substr(out.rfind('\n') + 1);
    EXPECT_EQ(last.substr(last.find_first_not_of(' ')), c.last_line) << r.out;
  }
}

// The program's calls that nothing defines are warned of on standard error, one line each with the
// line of their clause, as compilers do; what the tree writes and the status stay as without them.
TEST_F(CliRun, CallsOfNothingAreWarnedOfAsCompilersDo) {
  write("solo.pl", "p(1).\n");
  // The list library defines append/3: no warning for it.
  write("avisos.pl", "p(1).\nq(X) :-\n    p(X), r(X), append(X, _, []).\ns :- \\+ t, r(1), r(2).\n");
  write("p.pl", ":- p(X).\n");
  const outcome plain = run({(dir / "solo.pl").string(), (dir / "p.pl").string()});
  const std::string avisos = (dir / "avisos.pl").string();
  const outcome warned = run({avisos, (dir / "p.pl").string()});
  EXPECT_EQ(warned.status, plain.status);
  EXPECT_EQ(warned.out, plain.out);
  const std::string tail = ", pero ninguna cláusula, predefinido ni predicado de biblioteca lo define\n";
  EXPECT_EQ(warned.err, avisos + ":2: aviso: se llama a r/1" + tail + avisos + ":4: aviso: se llama a t/0" + tail +
                            avisos + ":4: aviso: se llama a r/1" + tail);
  EXPECT_EQ(plain.err, "");
}

// A syntax error in the start-up file is told as a program's is, in the form compilers use; the
// entries around it still count and the tree is written.
TEST_F(CliRun, AStartUpFileSyntaxErrorIsToldAsCompilersDo) {
  write("arbolex.ini", "max_nodos(2).\nidioma(es)) .\n");
  const outcome r = run({fixture("tres"), fixture("tres_objetivo")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("arbolex.ini:2:11: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("\nidioma(es)) .\n          ^\n"), std::string::npos) << r.err;
  EXPECT_TRUE(r.err.ends_with("Gráfico incompleto\n")) << r.err;  // the node budget before it is in force
}

// A node budget from the environment or the start-up file that is not one is rejected with a message,
// and the build goes on with the next source.
TEST_F(CliRun, BadNodeBudgetsAreRejectedWithAMessage) {
  write("arbolex.ini", "max_nodos(5).\n");
  const auto guarded = [&](const char* environment) {
    if (environment) ::setenv("ARBOLEX_MAX_NODES", environment, 1);
    const outcome r = run({fixture("tres"), fixture("tres_objetivo")});
    ::unsetenv("ARBOLEX_MAX_NODES");
    EXPECT_EQ(r.status, 0);
    return r;
  };
  EXPECT_TRUE(guarded(nullptr).err.ends_with("Gráfico incompleto\n"));  // the start-up file's 5 nodes
  EXPECT_EQ(guarded("100").err, "");                                    // the environment wins
  for (const char* bad : {"abc", "-5", "18014398509481984"}) {
    const outcome r = guarded(bad);
    EXPECT_NE(r.err.find(std::string("ARBOLEX_MAX_NODES: el número máximo de nodos debe ser un entero de 1 a "
                                     "1000000000, no «") +
                         bad + "»."),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(r.err.ends_with("Gráfico incompleto\n")) << r.err;  // then the start-up file's value
  }
  write("arbolex.ini", "max_nodos(-5).\n");
  const outcome r = guarded(nullptr);
  EXPECT_NE(r.err.find("arbolex.ini max_nodos: el número máximo de nodos"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("tope"), std::string::npos);  // the default budget
}

TEST_F(CliRun, StartupFileChoosesLanguageAndLoopDetection) {
  fs::create_directories(dir / "lenguaje");
  fs::copy_file(fs::path(ARBOLEX_SOURCE_DIR) / "lenguaje/en.lng", dir / "lenguaje/en.lng");
  write("arbolex.ini", "idioma(en).\nciclo(si).\n");
  const outcome missing = run({"nofile", fixture("ejemplo/objetivo")});
  EXPECT_EQ(missing.status, 1);
  // This shows only that the Spanish text is gone and the file name is still given; the exact
  // English wording is compared in FindsItsDataFromAnyFolder.
  EXPECT_EQ(missing.err.find("No se ha encontrado"), std::string::npos) << missing.err;
  EXPECT_NE(missing.err.find("nofile"), std::string::npos);

  // No -c here: the fixture is expanded by default, as CutAndLoopMarks shows, so the cut can only
  // come from `ciclo(si)`.
  const json repeated = run_json({fixture("repetida"), fixture("repetida_objetivo")});
  EXPECT_EQ(repeated["arbol"]["hijos"][1]["tipo"].str(), "ciclo");
  // The command line wins over the start-up file.
  const json expanded = run_json({"--no-cycles", fixture("repetida"), fixture("repetida_objetivo")});
  EXPECT_NE(expanded["arbol"]["hijos"][1]["tipo"].str(), "ciclo");
}

// Run from a folder of its own, the command finds its language files beside it (in a build tree)
// and the user's start-up file in the configuration folder; a language file found nowhere is told
// once, in words, with the places searched.
TEST_F(CliRun, FindsItsDataFromAnyFolder) {
  EXPECT_EQ(run({"nofile", fixture("ejemplo/objetivo")}).err, "No se ha encontrado \n\nnofile\n");

  const fs::path config = dir / "config";
  fs::create_directories(config / "arbolex");
  const char* previous = std::getenv("XDG_CONFIG_HOME");
  // The value is copied because a later setenv may invalidate the pointer that getenv returned.
  // The variable is put back before the checks, so a failing one can't leave the changed folder to
  // later tests.
  const std::string kept = previous ? previous : "";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  std::ofstream(config / "arbolex/arbolex.ini") << "idioma(en).\n";
  const outcome english = run({"nofile", fixture("ejemplo/objetivo")});
  std::ofstream(config / "arbolex/arbolex.ini") << "idioma(xx).\n";
  const outcome missing = run({"nofile", fixture("ejemplo/objetivo")});
  if (previous) ::setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");

  EXPECT_EQ(english.err, "File not found \n\nnofile\n");
  // The first path is canonical because the command's own idea of its working directory has links
  // resolved, and the temporary folder may be reached through one. The second is spelled as
  // XDG_CONFIG_HOME gave it. The text ends where a third place begins, which depends on the build.
  const std::string warning = "arbolex-cli: No se ha encontrado lenguaje/xx.lng\nSe ha buscado en:\n  " +
                              (fs::canonical(dir) / "lenguaje/xx.lng").string() + "\n  " +
                              (config / "arbolex/lenguaje/xx.lng").string() + "\n  ";
  EXPECT_EQ(missing.err.rfind(warning, 0), 0u) << missing.err;
  // The search starts behind the expected warning, so a second list of places anywhere later is
  // caught. The message that follows is in Spanish, the language used when the chosen one isn't
  // found.
  EXPECT_EQ(missing.err.find("Se ha buscado", warning.size()), std::string::npos) << missing.err;
  EXPECT_TRUE(missing.err.ends_with("\nNo se ha encontrado \n\nnofile\n")) << missing.err;
}

TEST_F(CliRun, UsageErrorsExitWithTwo) {
  const std::vector<std::vector<std::string>> table = {
      {},
      {fixture("tres")},
      {"-n", "0", "p", "g"},
      {"-n", "101", "p", "g"},
      {"--depth", "ten", "p", "g"},
      {"-s", "middle", "p", "g"},
      {"-b", "sideways", "p", "g"},
      {"-f", "xml", "p", "g"},
      {"--seed", "-1", "p", "g"},
      {"--max-nodes", "0", "p", "g"},
      {"--max-nodes", "-5", "p", "g"},
      {"--max-nodes", "18014398509481984", "p", "g"},
      {"--cycles=yes", "p", "g"},
      {"--unknown", "p", "g"},
      {"--unknown", "maybe", "p", "g"},
      {"--after-error", "later", "p", "g"},
      {"p", "g", "-o"},
      {"p", "g", "extra"},
  };
  for (const auto& args : table) {
    const outcome r = run(args);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(r.err.rfind("arbolex-cli: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("usage: arbolex-cli [options] PROGRAM GOAL"), std::string::npos);
  }
  const outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--max-nodes N"), std::string::npos);
}

// Both commands name themselves, the version and the libraries that a bug report needs.
TEST_F(CliRun, VersionNamesTheCommandAndItsLibraries) {
  const outcome cli = run({"--version"});
  EXPECT_EQ(cli.status, 0);
  EXPECT_TRUE(std::regex_match(cli.out, std::regex(R"(arbolex-cli \d+\.\d+ \(cairo [\d.]+, GMP [\d.]+\)\n)")))
      << cli.out;
  if (!fs::exists(fs::path(ARBOLEX_BINARY_DIR) / "arbolex")) GTEST_SKIP() << "built without the program";
  const outcome gui = run({"--version"}, "arbolex");
  EXPECT_EQ(gui.status, 0) << gui.err;
  EXPECT_TRUE(std::regex_match(gui.out, std::regex(R"(arbolex \d+\.\d+ \(Qt [\d.]+, GMP [\d.]+\)\n)"))) << gui.out;
}

// A wide character takes two cells of the box the drawing uses, a combining mark none.
TEST_F(CliRun, JsonBoxesMeasureDisplayWidth) {
  write("p.pl", "a('\u6f22\u5b57\u6f22\u5b57\u6f22\u5b57').\na(abcdef).\na('e\u0301').\na(e).\n");
  write("g.pl", ":- a(X).\n");
  const json doc = run_json({(dir / "p.pl").string(), (dir / "g.pl").string()});
  const json& hijos = doc["arbol"]["hijos"];
  const auto width = [&](std::size_t i) {
    return std::get<cli_test::json_array>(hijos.value)[i]["caja"][2].num();
  };
  const auto answer = [&](std::size_t i) {
    return std::get<cli_test::json_array>(hijos.value)[i]["caja_etiqueta"][2].num();
  };
  const double cell = (answer(0) - answer(1)) / 6;  // {X/漢字漢字漢字} against {X/abcdef}
  EXPECT_GT(cell, 5.0);
  EXPECT_NEAR(width(0) - width(1), 6 * cell, 1e-3);
  EXPECT_NEAR(answer(2), answer(3), 1e-3);  // {X/é} with a combining accent, against {X/e}
}

// --compare: the comparison replaces the tree, in both forms; only construction options may change.
TEST_F(CliRun, CompareWritesTheSummaryOfBothBuilds) {
  const std::string programa = std::string(ARBOLEX_SOURCE_DIR) + "/ejemplos/regla_seleccion.pl";
  const std::string objetivo = std::string(ARBOLEX_SOURCE_DIR) + "/ejemplos/regla_seleccion_objetivo.pl";
  const outcome text = run({"--compare", "-s derecha", programa, objetivo});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out,
            "first: nodes 8, depth 3, successes 1\n  answers: {A/juan}\n"
            "second: nodes 4, depth 3, successes 1\n  answers: {A/juan}\n"
            "answer sets agree: yes\nfirst difference: node 3\n");

  // The second build starts from the first's options: here both are right-most, and the same.
  const json doc = run_json({"-s", "derecha", "--compare=-n 10", programa, objetivo});
  EXPECT_EQ(doc["first"]["nodes"].num(), 4);
  EXPECT_EQ(doc["second"]["answers"][0].str(), "{A/juan}");
  EXPECT_EQ(doc["answers_agree"].value, json{true}.value);
  EXPECT_EQ(doc["first_difference"].value, json{nullptr}.value);

  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--compare", "-f json", programa, objetivo},
                                              {"--compare", "-s sideways", programa, objetivo},
                                              {"--compare", "-s derecha otro.pl", programa, objetivo},
                                              {"--compare", "-s derecha", "-t", "2", programa, objetivo}}) {
    const outcome r = run(bad);
    EXPECT_EQ(r.status, 2) << bad[1];
    EXPECT_EQ(r.out, "");
  }
}

// The lesson settings reach the exported drawing, and only it: the tree written stays whole.
TEST_F(CliRun, LessonOptionsShapeTheExportOnly) {
  const std::string programa = std::string(ARBOLEX_SOURCE_DIR) + "/ejemplos/regla_seleccion.pl";
  const std::string objetivo = std::string(ARBOLEX_SOURCE_DIR) + "/ejemplos/regla_seleccion_objetivo.pl";
  const outcome whole = run({"-e", "whole.svg", programa, objetivo});
  const outcome lesson = run({"--hide-failures", "si", "--arc-labels", "ninguna", "--goal-width", "12", "-e",
                              "lesson.svg", programa, objetivo});
  ASSERT_EQ(lesson.status, 0) << lesson.err;
  EXPECT_EQ(lesson.out, whole.out);
  const std::string svg = read_file(dir / "lesson.svg");
  EXPECT_EQ(svg.find("padre(ana,eva)"), std::string::npos);  // a failure, left out
  EXPECT_NE(read_file(dir / "whole.svg").find("padre(ana,eva)"), std::string::npos);
  EXPECT_NE(svg.find("ramas ocultas: 4"), std::string::npos);
  EXPECT_EQ(svg.find("{A/juan,Y1/luis}"), std::string::npos);  // no unifier on the arcs
  EXPECT_NE(svg.find("2) padre(A,\u2026"), std::string::npos);

  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--hide-failures", "yes"},
                                              {"--arc-labels", "todas"},
                                              {"--goals", "medio"},
                                              {"--goal-width", "-1"},
                                              {"--goal-width", "201"}}) {
    std::vector<std::string> args = bad;
    args.insert(args.end(), {programa, objetivo});
    EXPECT_EQ(run(args).status, 2) << bad[0] << " " << bad[1];
  }
}

TEST_F(CliRun, OutputFileReceivesTheTreeOnly) {
  const outcome r = run({"-o", "arbol.txt", fixture("tres"), fixture("escritura")});
  EXPECT_EQ(r.status, 0);
  // What the program prints while it is solved stays on standard output; only the tree moves to
  // the file.
  EXPECT_EQ(r.out, "x\ty\"z\\\nfin\n");
  EXPECT_EQ(read_file(dir / "arbol.txt").rfind("1: write(", 0), 0u);

  // A failed build leaves an earlier file alone; an unwritable place is reported.
  const outcome failed = run({"-o", "arbol.txt", "nofile", fixture("escritura")});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(read_file(dir / "arbol.txt").rfind("1: write(", 0), 0u);
  // A symbolic link (like a device) is written through, not replaced.
  fs::create_symlink("arbol.txt", dir / "enlace.txt");
  EXPECT_EQ(run({"-o", "enlace.txt", fixture("ejemplo/programa"), fixture("ejemplo/objetivo")}).status, 0);
  EXPECT_TRUE(fs::is_symlink(dir / "enlace.txt"));
  // The link's target now starts with the new tree, p(Z), in place of the earlier `write(` line:
  // the text arrived through the link.
  EXPECT_EQ(read_file(dir / "arbol.txt").rfind("1: p(Z)", 0), 0u);

  const outcome unwritable = run({"-o", "no/such/dir/arbol.txt", fixture("tres"), fixture("tres_objetivo")});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err, "arbolex-cli: No se puede escribir no/such/dir/arbol.txt\nLa carpeta no existe.\n");
}

// The tree and the drawing replace their files at once: the old file's mode stays, a link planted
// where a temporary file once went is left alone, and a disk that fills up leaves the old file whole,
// no temporary file behind, and a reason.
TEST_F(CliRun, OutputFilesAreReplacedSafely) {
  const std::vector<std::string> tree = {fixture("tres"), fixture("tres_objetivo")};
  const auto with_output = [&](const char* option, const char* file) {
    std::vector<std::string> args = {option, file};
    args.insert(args.end(), tree.begin(), tree.end());
    return run(args);
  };
  write("arbol.txt", "antes\n");
  fs::permissions(dir / "arbol.txt", fs::perms::owner_read | fs::perms::owner_write);
  write("victima", "intacta\n");
  fs::create_symlink("victima", dir / "arbol.txt.arbolex-tmp");
  EXPECT_EQ(with_output("-o", "arbol.txt").status, 0);
  EXPECT_EQ(fs::status(dir / "arbol.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(read_file(dir / "victima"), "intacta\n");
  const std::string tree_text = read_file(dir / "arbol.txt");
  EXPECT_EQ(tree_text.rfind("1: c(X), c(Y), c(Z)\n", 0), 0u);

  write("dibujo.svg", "antes\n");
  file_size_limit = 200;
  for (const auto& [option, file, old] :
       {std::tuple{"-o", "arbol.txt", tree_text}, std::tuple{"-e", "dibujo.svg", std::string("antes\n")}}) {
    const outcome full = with_output(option, file);
    EXPECT_EQ(full.status, 1) << option;
    EXPECT_EQ(full.err,
              std::string("arbolex-cli: No se puede escribir ") + file + "\nNo queda espacio en el disco.\n");
    EXPECT_EQ(read_file(dir / file), old) << option;
  }
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();  // no temporary file left
}

// Hostile input ends within seconds, with a message or a shortened text, never exhausting the machine.
TEST_F(CliRun, HostileInputsEndWithAMessageOrAShortenedText) {
  const std::string huge_atom(1100000, 'a');
  write("atomo.pl", "p('" + huge_atom + "').\n");
  write("p.pl", ":- p(X).\n");
  write("crece.pl", "p(X) :- p(f(X,X,X,X,X,X,X,X)).\n");
  write("pa.pl", ":- p(a).\n");
  write("potencia.pl", ":- X is 2 ** 60000000.\n");
  write("suma.pl", ":- X is 2 ^ 1048575 + 2 ^ 1048575.\n");  // one bit past the bound, found after adding
  std::string elements, variables;
  for (int i = 0; i < 3000; ++i) {
    elements += (i ? ",a" : "a") + std::to_string(i);
    variables += (i ? ",X" : "X") + std::to_string(i);
  }
  write("lista.pl", "l([" + elements + "]).\n");
  write("lista_objetivo.pl", ":- l([" + variables + "]).\n");
  // Named one by one, 100,000 distinct variables took close to a minute.
  std::string many;
  for (int i = 0; i < 100000; ++i) many += (i ? ",V" : "V") + std::to_string(i);
  write("cualquiera.pl", "q(_).\n");
  write("muchas.pl", ":- q([" + many + "]).\n");
  fs::create_symlink("/dev/zero", dir / "cero.pl");
  fs::create_symlink("crece.pl", dir / "enlace.pl");
  struct hostile {
    std::vector<std::string> args;
    int status;
    std::string in_out;  // a piece of standard output
    std::string in_err;  // a piece of standard error
  };
  const hostile table[] = {
      {{fixture("tres"), "potencia.pl"}, 3, "error resource_error(memory)", ""},
      {{fixture("tres"), "suma.pl"},
       3,
       "error resource_error(memory)",
       "un cálculo necesitaba más de lo permitido"},
      // f(X,...,X) grows eightfold a level: its texts are elided, closing what they open.
      {{"-n", "8", "crece.pl", "pa.pl"}, 0, "…))))", ""},
      {{"cero.pl", "pa.pl"}, 1, "", "cero.pl no es un fichero normal"},
      {{"-o", "enlace.pl", "crece.pl", "pa.pl"},
       1,
       "",
       "enlace.pl es el programa o el objetivo: no se escribe encima."},
      {{"-e", "atomo.pdf", "-f", "json", "atomo.pl", "p.pl"}, 0, "\"p(" + huge_atom + ")\"", ""},
      {{"--trace", "2", "lista.pl", "lista_objetivo.pl"}, 0, "La traza se detiene aquí", ""},
      {{"cualquiera.pl", "muchas.pl"}, 0, "exito {V0A/V0A,", ""},
  };
  for (const hostile& h : table) {
    const outcome r = run(h.args);
    EXPECT_EQ(r.status, h.status) << h.args[0] << ' ' << h.args[1] << '\n' << r.err.substr(0, 500);
    EXPECT_NE(r.out.find(h.in_out), std::string::npos) << h.args[0] << ' ' << h.args[1];
    EXPECT_NE(r.err.find(h.in_err), std::string::npos) << h.args[0] << ' ' << h.args[1] << '\n' << r.err;
  }
  EXPECT_EQ(read_file(dir / "crece.pl"), "p(X) :- p(f(X,X,X,X,X,X,X,X)).\n");
  // The drawing elides the atom: a page or two, not the hundreds a megabyte of text would take.
  EXPECT_LT(fs::file_size(dir / "atomo.pdf"), 200000u);

  // A start-up file's problem is said in words, the bad entry shortened.
  write("arbolex.ini", "nivel('" + huge_atom.substr(0, 500000) + "', x).\n");
  const outcome ini = run({fixture("tres"), fixture("tres_objetivo")});
  EXPECT_EQ(ini.status, 0);
  EXPECT_NE(ini.err.find("arbolex.ini: «nivel("), std::string::npos) << ini.err.substr(0, 300);
  EXPECT_NE(ini.err.find("no es una entrada de la forma clave(valor)"), std::string::npos);
  EXPECT_LT(ini.err.size(), 400u);
}

}  // namespace

// A named pipe in any of the four places a run reads from is refused at once, in words.
TEST_F(CliRun, PipesAreRefusedNotWaitedOn) {
  const std::string programa = fixture("ejemplo/programa"), objetivo = fixture("ejemplo/objetivo");
  ASSERT_EQ(::mkfifo((dir / "tubo.pl").c_str(), 0600), 0);
  const outcome as_program = run({"tubo.pl", objetivo});
  EXPECT_EQ(as_program.status, 1);
  EXPECT_EQ(
      as_program.err,
      "tubo.pl no es un fichero normal (es una tubería, un dispositivo, una carpeta o un socket): no se lee.\n");
  const outcome as_goal = run({programa, "tubo"});
  EXPECT_EQ(as_goal.status, 1);
  EXPECT_NE(as_goal.err.find("tubo no es un fichero normal"), std::string::npos) << as_goal.err;

  // A start-up or language file that is a pipe is told as a warning; the tree is still built.
  fs::create_directories(dir / "lenguaje");
  for (const char* place : {"arbolex.ini", "lenguaje/es.lng"}) {
    ASSERT_EQ(::mkfifo((dir / place).c_str(), 0600), 0);
    const outcome r = run({programa, objetivo});
    EXPECT_EQ(r.status, 0) << place;
    EXPECT_NE(r.err.find(std::string(place) + " no es un fichero normal"), std::string::npos) << r.err;
    fs::remove(dir / place);
  }
}

TEST_F(CliRun, TraceOfANodeReplacesTheTree) {
  const std::string programa = fixture("ejemplo/programa"), objetivo = fixture("ejemplo/objetivo");
  const outcome r = run({"--trace", "3", programa, objetivo});
  EXPECT_EQ(r.status, 0) << r.err;
  // Node 3 comes from applying clause 3 to the goal q(Z) of node 2, so the trace names that clause
  // and that earlier goal, and further on the substitution {Z/b}.
  EXPECT_EQ(r.out.rfind("Cláusula seleccionada: \n\n3 q(b).\n\nObjetivo previo: q(Z).\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\n           Sigma ={Z/b}\n---------> Unifican\n\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("1: p(Z)"), std::string::npos);

  // The root comes from no clause and has no step to trace, and this tree ends at node 4. Both
  // numbers are valid as arguments and can only be refused once the tree is built, hence status 1;
  // 0 is wrong for any tree and is a usage error with status 2.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"1", "node 1 has no unification trace"},
      {"5", "there is no node 5: the tree has 4 nodes"},
  };
  for (const auto& [node, message] : refused) {
    const outcome no = run({"-t", node, programa, objetivo});
    EXPECT_EQ(no.status, 1) << node;
    EXPECT_EQ(no.out, "");
    EXPECT_NE(no.err.find(message), std::string::npos) << no.err;
  }
  EXPECT_EQ(run({"--trace", "0", programa, objetivo}).status, 2);
}

TEST_F(CliRun, NodeTextsAndTraceSpeakTheConfiguredLanguage) {
  fs::create_directories(dir / "lenguaje");
  fs::copy_file(fs::path(ARBOLEX_SOURCE_DIR) / "lenguaje/en.lng", dir / "lenguaje/en.lng");
  write("arbolex.ini", "idioma(en).\n");
  const std::string programa = fixture("ejemplo/programa"), objetivo = fixture("ejemplo/objetivo");
  const json doc = run_json({programa, objetivo});
  // The second child is node 4, the branch of clause 2. The language changes the word for a
  // success inside the node's text, and a leaf's number is followed by a full stop where an open
  // goal's has a bracket.
  EXPECT_EQ(doc["arbol"]["hijos"][1]["texto"].str(), "4. success\n{Z/a}");
  EXPECT_EQ(doc["arbol"]["texto"].str(), "1) p(Z)");
  const outcome r = run({"--trace", "4", programa, objetivo});
  EXPECT_EQ(r.out.rfind("Selected clause: \n\n2 p(a).\n", 0), 0u) << r.out;
}
