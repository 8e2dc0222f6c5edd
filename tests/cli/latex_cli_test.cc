// arbolex-cli -f tikz and -f beamer: every shipped example, and atoms full of what TeX reads as
// commands, compile with pdflatex; the slides are one page a node, or a success; the SVG export has one
// group per node. The pdflatex runs are skipped, with a message, where pdflatex is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool have_pdflatex() { return std::system("command -v pdflatex >/dev/null 2>&1") == 0; }

class LatexCli : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "arbolex-latex-cli-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the command on a program and goal; its exit status.
  int run(const std::string& args, const fs::path& programa, const fs::path& objetivo) const {
    std::string command = "cd '" + dir.string() + "' && '" + std::string(ARBOLEX_BINARY_DIR) + "/arbolex-cli' " +
                          args + " '" + programa.string() + "' '" + objetivo.string() + "' 2>err.txt";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Compiles `name`.tex; the pages written, or -1 when pdflatex failed (its log then says why).
  int pages_of(const std::string& name) const {
    const std::string command = "cd '" + dir.string() + "' && pdflatex -interaction=nonstopmode -halt-on-error '" +
                                name + ".tex' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return -1;
    std::smatch m;
    const std::string log = read(name + ".log");
    if (!std::regex_search(log, m, std::regex(R"(Output written on \S+ \((\d+) pages?)"))) return -1;
    return std::stoi(m[1]);
  }

  // The last error pdflatex reported, with the lines that show where.
  std::string tex_error(const std::string& name) const {
    const std::string log = read(name + ".log");
    const std::size_t at = log.find("\n!");
    return at == std::string::npos ? log.substr(log.size() > 800 ? log.size() - 800 : 0) : log.substr(at, 600);
  }

  std::string read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  // The tree's nodes as the text form counts them: one line each.
  int nodes(const fs::path& programa, const fs::path& objetivo) const {
    EXPECT_EQ(run("-o tree.txt", programa, objetivo), 0) << read("err.txt");
    std::istringstream lines(read("tree.txt"));
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += !line.empty();
    return count;
  }

  fs::path dir;
};

// The shipped examples, as pairs of program and goal.
std::vector<std::pair<fs::path, fs::path>> examples() {
  const fs::path folder = fs::path(ARBOLEX_SOURCE_DIR) / "ejemplos";
  std::vector<std::pair<fs::path, fs::path>> found{{folder / "programa.pl", folder / "objetivo.pl"}};
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const std::string suffix = "_objetivo.pl";
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) continue;
    found.emplace_back(folder / (name.substr(0, name.size() - suffix.size()) + ".pl"), entry.path());
  }
  EXPECT_GE(found.size(), 10u);
  return found;
}

TEST_F(LatexCli, EveryExampleCompilesAsOnePictureAndAsOneSlideANode) {
  if (!have_pdflatex()) GTEST_SKIP() << "pdflatex is not installed: the LaTeX drawings are not compiled";
  for (const auto& [programa, objetivo] : examples()) {
    const std::string name = programa.stem().string();
    ASSERT_EQ(run("-f tikz -o " + name + "-tikz.tex", programa, objetivo), 0) << read("err.txt");
    EXPECT_EQ(pages_of(name + "-tikz"), 1) << name << tex_error(name + "-tikz");
    ASSERT_EQ(run("-f beamer -o " + name + "-beamer.tex", programa, objetivo), 0) << read("err.txt");
    EXPECT_EQ(pages_of(name + "-beamer"), nodes(programa, objetivo)) << name << tex_error(name + "-beamer");
  }
}

// Nodes 1 | 2 3 4 (a success) | 5 6 7 (a success): three slides.
TEST_F(LatexCli, SlidesPerSuccessStopAtEachSuccess) {
  if (!have_pdflatex()) GTEST_SKIP() << "pdflatex is not installed: the LaTeX drawings are not compiled";
  const fs::path folder = fs::path(ARBOLEX_SOURCE_DIR) / "ejemplos";
  ASSERT_EQ(run("-f beamer --slides success -o s.tex", folder / "negacion.pl", folder / "negacion_objetivo.pl"),
            0);
  EXPECT_EQ(pages_of("s"), 3) << tex_error("s");
}

// Every form of the drawing of atoms holding TeX's special characters, Latin-1 and CJK compiles: the
// document, the slides, and the picture alone \input into a document of the user's.
TEST_F(LatexCli, HostileGoalTextsCompileInEveryForm) {
  if (!have_pdflatex()) GTEST_SKIP() << "pdflatex is not installed: the LaTeX drawings are not compiled";
  const fs::path fixtures = fs::path(ARBOLEX_SOURCE_DIR) / "tests/cli/fixtures";
  const fs::path programa = fixtures / "tex_hostil.pl", objetivo = fixtures / "tex_hostil_objetivo.pl";
  ASSERT_EQ(run("-f tikz -o doc.tex", programa, objetivo), 0) << read("err.txt");
  EXPECT_EQ(pages_of("doc"), 1) << tex_error("doc");
  ASSERT_EQ(run("-f beamer -o slides.tex", programa, objetivo), 0) << read("err.txt");
  EXPECT_EQ(pages_of("slides"), nodes(programa, objetivo)) << tex_error("slides");

  ASSERT_EQ(run("--tikz-snippet -e picture.tex -o /dev/null", programa, objetivo), 0) << read("err.txt");
  const std::string picture = read("picture.tex");
  EXPECT_TRUE(picture.starts_with("%")) << "the snippet opens with what it needs";
  EXPECT_EQ(picture.find("\n\\documentclass"), std::string::npos) << "no document round it";
  std::ofstream(dir / "user.tex")
      << "\\documentclass{article}\n\\usepackage{graphicx}\n\\usepackage{tikz}\n"
         "\\begin{document}\nBefore.\n\n\\resizebox{\\linewidth}{!}{\\input{picture}}\n\n"
         "After.\n\\end{document}\n";
  EXPECT_EQ(pages_of("user"), 1) << tex_error("user");
}

// One group a node, each naming its kind and a parent among the nodes, its title the node's text.
TEST_F(LatexCli, SvgHasOneGroupANodeWithItsKindParentAndTitle) {
  for (const auto& [programa, objetivo] : examples()) {
    const std::string name = programa.stem().string();
    ASSERT_EQ(run("-e " + name + ".svg -o /dev/null", programa, objetivo), 0) << read("err.txt");
    const std::string svg = read(name + ".svg");
    const std::regex group(
        R"re(<g data-node="(\d+)" data-kind="([a-z]+)" data-parent="(\d+)"><title>[^<]+</title>)re");
    std::set<int> numbers;
    std::vector<int> parents;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), group); it != std::sregex_iterator(); ++it) {
      numbers.insert(std::stoi((*it)[1]));
      parents.push_back(std::stoi((*it)[3]));
    }
    const int count = nodes(programa, objetivo);
    EXPECT_EQ(static_cast<int>(numbers.size()), count) << name;
    std::size_t opened = 0;
    for (std::size_t at = svg.find("<g "); at != std::string::npos; at = svg.find("<g ", at + 1)) ++opened;
    EXPECT_EQ(opened, static_cast<std::size_t>(count)) << name << ": a group for each node, and no other";
    for (int parent : parents) EXPECT_TRUE(parent == 0 || numbers.count(parent)) << name << " parent " << parent;
    EXPECT_EQ(std::count(parents.begin(), parents.end(), 0), 1) << name << ": the root alone has no parent";
    // Browsers keep the spaces that indent a listing's body lines only where the text element says so.
    const std::regex indented(R"re(<text([^>]*)> )re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), indented); it != std::sregex_iterator(); ++it)
      EXPECT_NE((*it)[1].str().find("xml:space=\"preserve\""), std::string::npos) << name << ": " << (*it)[0];
  }
}

}  // namespace
