// The LaTeX document of a drawing too big for one page of pdflatex's memory: cut into pages at natural
// size, each holding coordinates TeX can take, however far the lines that cross it reach.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "escena/exportar_escena.h"
#include "escena/tex_files.h"

namespace escena {
namespace {

namespace fs = std::filesystem;

// A row of `count` labels under one line that spans them all, as the arcs from a root with many
// children do.
escena crowded_scene(int count) {
  escena scene;
  for (int i = 0; i < count; ++i) {
    graphical label;
    label.kind = graphical_kind::text;
    label.x = 60.0 * (i % 400);
    label.y = 40.0 * (i / 400);
    label.points = 10;
    label.set_text(scene.keep("q(" + std::to_string(i) + ")"));
    scene.add(label);
  }
  graphical span;
  span.kind = graphical_kind::line;
  span.x = 0;
  span.y = 5;
  span.w = 60.0f * 400;
  span.h = 40.0f * static_cast<float>(count / 400);
  span.arrows = arrowheads::second;
  scene.add(span);
  return scene;
}

TEST(TexFiles, ADrawingTooBigForOnePageIsCutIntoPagesThatCompile) {
  const escena scene = crowded_scene(12000);
  auto file = drawing_file(scene, export_format::tikz);
  ASSERT_TRUE(std::holds_alternative<std::string>(file));
  const std::string& tex = std::get<std::string>(file);
  std::size_t pages = 0;
  for (std::size_t at = tex.find("\\newpage"); at != std::string::npos; at = tex.find("\\newpage", at + 1))
    ++pages;
  EXPECT_GT(pages, 2u);
  // Every coordinate within what TeX's dimensions hold.
  const std::regex coordinate(R"re(\((-?[\d.]+),(-?[\d.]+)\)|\\arbolexT\{(-?[\d.]+)\}\{(-?[\d.]+)\})re");
  for (auto it = std::sregex_iterator(tex.begin(), tex.end(), coordinate); it != std::sregex_iterator(); ++it)
    for (int k = 1; k <= 4; ++k)
      if ((*it)[k].matched) {
        EXPECT_LT(std::abs(std::stod((*it)[k])), 16383.0) << it->str();
      }

  if (std::system("command -v pdflatex >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdflatex is not installed: the document is not compiled";
  std::string pattern = (fs::temp_directory_path() / "arbolex-tex-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  std::ofstream(dir / "big.tex") << tex;
  const std::string command =
      "cd '" + dir.string() + "' && pdflatex -interaction=nonstopmode -halt-on-error big.tex >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(dir / "big.log");
  std::ostringstream log;
  log << in.rdbuf();
  std::smatch written;
  const std::string text = log.str();
  ASSERT_TRUE(std::regex_search(text, written, std::regex(R"(Output written on big.pdf \((\d+) pages)")))
      << text.substr(text.size() > 1500 ? text.size() - 1500 : 0);
  EXPECT_EQ(std::stoul(written[1]), pages);
  fs::remove_all(dir);
}

// Slides draw the whole tree on each: past what pdflatex holds on a page, no slides are made and the
// user is told why, with the tree's size.
TEST(TexFiles, SlidesOfATreeTooBigAreRefused) {
  escena scene = crowded_scene(0);
  for (int node = 1; node <= tex_most_graphicals; ++node) {
    scene.begin_group(node);
    graphical mark;
    mark.kind = graphical_kind::box;
    mark.x = node * 20.0;
    mark.w = mark.h = 10;
    scene.add(mark);
    scene.end_group();
  }
  auto slides = drawing_file(scene, export_format::beamer);
  ASSERT_TRUE(std::holds_alternative<export_error>(slides));
  EXPECT_EQ(std::get<export_error>(slides).tipo, export_error::kind::too_many_slides);
  EXPECT_EQ(std::get<export_error>(slides).width, tex_most_graphicals);
}

}  // namespace
}  // namespace escena
