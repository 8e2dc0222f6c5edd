// The drawing's files: EPS that prints one page holding the whole drawing, PDF, SVG and PNG, the
// format read from the name, and failures to write reported.
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "escena/exportar_escena.h"
#include "escena_fixture.h"

namespace escena {
namespace {

namespace fs = std::filesystem;
using testing::arbol;
using testing::headless_world;
using testing::hechos;

struct box_pt {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double w() const { return x2 - x1; }
  double h() const { return y2 - y1; }
};

bool have_gs() { return std::system("command -v gs >/dev/null 2>&1") == 0; }

std::string output_of(const std::string& command) {
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

// Every box of a text under `key`: the file's own, or one per page printed by gs's bbox device.
std::vector<box_pt> bounding_boxes(const std::string& text, const std::string& key = "%%BoundingBox") {
  std::vector<box_pt> boxes;
  std::regex line(key + R"(: ([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
    boxes.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  return boxes;
}

// The pages gs prints of a file, each with the box of its ink.
std::vector<box_pt> pages_printed(const fs::path& file) {
  return bounding_boxes(output_of("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=bbox '" + file.string() + "' 2>&1"),
                        "%%HiResBoundingBox");
}

class scratch {
 public:
  scratch() {
    std::string pattern = (fs::temp_directory_path() / "arbolex-export-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  ~scratch() { fs::remove_all(dir_); }
  fs::path operator/(const std::string& name) const { return dir_ / name; }

 private:
  fs::path dir_;
};

std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string eps_of(const escena& scene) {
  auto file = drawing_file(scene, export_format::eps);
  EXPECT_TRUE(std::holds_alternative<std::string>(file));
  return std::get<std::string>(file);
}

// A root with many children: a drawing much wider than the 800 x 600 canvas that shows it.
resolucion::display_tree wide_tree(int children) {
  std::vector<testing::nodo> nodos{{.objetivo = {"p(X)"}}};
  for (int i = 1; i <= children; ++i) {
    testing::nodo hijo{
        .padre = 1, .factor = (i - (children + 1) / 2.0) * 3, .objetivo = {"q(" + std::to_string(i) + ")"}};
    hijo.paso_numero = 1;
    nodos.push_back(hijo);
  }
  return arbol(nodos, hechos(3));
}

TEST(ExportFile, EpsEndsWithOneShowpageAndPrintsOnePage) {
  headless_world m;
  m.ejec.cargar(arbol({{.objetivo = {"p(X)"}}, {.padre = 1, .objetivo = {"q(X)"}}}, hechos(2)));
  m.zd.programa_return();
  std::string eps = eps_of(m.scene);
  EXPECT_TRUE(eps.starts_with("%!PS-Adobe-3.0 EPSF-3.0\n"));
  EXPECT_TRUE(eps.ends_with("\nshowpage\n"));
  EXPECT_EQ(std::regex_search(eps, std::regex("%%BoundingBox: \\d+ \\d+ \\d+ \\d+")), true);
  std::size_t lines = 0;
  for (std::size_t at = eps.find("\nshowpage\n"); at != std::string::npos; at = eps.find("\nshowpage\n", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << "the appended line must be the file's only page end";

  if (!have_gs()) GTEST_SKIP() << "gs is not installed";
  scratch dir;
  ASSERT_FALSE(write_file(dir / "a.eps", eps));
  std::vector<box_pt> pages = pages_printed(dir / "a.eps");
  ASSERT_EQ(pages.size(), 1u) << "a second, blank page would follow the drawing";
  EXPECT_GT(pages[0].w(), 10);
}

// Landscape: the drawing's width runs up the page, so the ink is as tall as the drawing is wide (at
// 3/4 point per pixel, or reduced to fit the page), and the file's bounding box holds all of it.
TEST(ExportFile, EpsHoldsTheWholeDrawingInLandscape) {
  if (!have_gs()) GTEST_SKIP() << "gs is not installed";
  struct example {
    int children;
    bool reduced;
  };
  for (example e : {example{2, false}, example{80, true}}) {
    SCOPED_TRACE(e.children);
    headless_world m;
    m.ejec.cargar(wide_tree(e.children));
    m.zd.programa_return();
    rect drawn = *m.scene.bounds();
    if (e.reduced) {
      ASSERT_GT(drawn.w, 3 * 800) << "the drawing should overflow the canvas";
    }

    scratch dir;
    std::string eps = eps_of(m.scene);
    ASSERT_FALSE(write_file(dir / "a.eps", eps));
    std::vector<box_pt> declared = bounding_boxes(eps);
    std::vector<box_pt> ink = pages_printed(dir / "a.eps");
    ASSERT_EQ(declared.size(), 1u);
    ASSERT_EQ(ink.size(), 1u);
    constexpr double slack = 1.5;  // rounding
    EXPECT_LE(declared[0].x1, ink[0].x1 + 0.5);
    EXPECT_LE(declared[0].y1, ink[0].y1 + 0.5);
    EXPECT_GE(declared[0].x2, ink[0].x2 - 0.5);
    EXPECT_GE(declared[0].y2, ink[0].y2 - 0.5);

    double k = std::min({1.0, (eps_page_height - 2 * eps_margin) / (drawn.w * points_per_pixel),
                         (eps_page_width - 2 * eps_margin) / (drawn.h * points_per_pixel)});
    EXPECT_EQ(k < 1.0, e.reduced);
    // The scene's box is the ink's, widened by a few pixels round texts, arrowheads and the listing's
    // break-point marks, which leave no ink while they are off.
    double spare = 12 * points_per_pixel * k + slack;
    EXPECT_NEAR(ink[0].h(), drawn.w * points_per_pixel * k, spare);
    EXPECT_NEAR(ink[0].w(), drawn.h * points_per_pixel * k, spare);
    EXPECT_GE(ink[0].x1, eps_margin - slack);
    EXPECT_LE(ink[0].y2, eps_page_height - eps_margin + slack);
  }
}

TEST(ExportFile, OtherFormatsDrawTheSameScene) {
  headless_world m;
  m.ejec.cargar(wide_tree(4));
  m.zd.programa_return();
  rect drawn = *m.scene.bounds();
  scratch dir;
  for (export_format f : {export_format::pdf, export_format::svg, export_format::png}) {
    auto file = drawing_file(m.scene, f);
    ASSERT_TRUE(std::holds_alternative<std::string>(file)) << std::get<export_error>(file).why;
    const std::string& bytes = std::get<std::string>(file);
    switch (f) {
      case export_format::pdf:
        EXPECT_TRUE(bytes.starts_with("%PDF-"));
        if (have_gs()) {
          ASSERT_FALSE(write_file(dir / "a.pdf", bytes));
          EXPECT_EQ(pages_printed(dir / "a.pdf").size(), 1u);
        }
        break;
      case export_format::svg:
        EXPECT_NE(bytes.find("<svg"), std::string::npos);
        // Texts stay texts: a viewer finds and selects them.
        EXPECT_NE(bytes.find(") q(3)</text>"), std::string::npos) << bytes;
        EXPECT_EQ(bytes.find("glyph"), std::string::npos);
        break;
      case export_format::png: {
        ASSERT_GT(bytes.size(), 24u);
        EXPECT_EQ(bytes.substr(1, 3), "PNG");
        auto be32 = [&](std::size_t at) {
          return (static_cast<unsigned char>(bytes[at]) << 24) |
                 (static_cast<unsigned char>(bytes[at + 1]) << 16) |
                 (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
        };
        // Two pixels per canvas pixel, margins included.
        EXPECT_NEAR(be32(16), 2 * (drawn.w + 20), 2);
        EXPECT_NEAR(be32(20), 2 * (drawn.h + 20), 2);
        break;
      }
      case export_format::eps:
      case export_format::tikz:
      case export_format::beamer: break;
    }
  }
}

TEST(ExportFile, FormatFromTheName) {
  struct example {
    const char* name;
    std::optional<export_format> format;
  };
  for (example e : {example{"arbol.eps", export_format::eps},
                    {"ejemplos/programa.EPS", export_format::eps},
                    {"a.b.pdf", export_format::pdf},
                    {"a.svg", export_format::svg},
                    {"a.Png", export_format::png},
                    {"a.ps", std::nullopt},
                    {"sin_punto", std::nullopt},
                    {"dir.png/fichero", std::nullopt},
                    {"a.png.txt", std::nullopt}}) {
    EXPECT_EQ(format_of(e.name), e.format) << e.name;
  }
}

TEST(ExportFile, WritingReportsWhyItFailed) {
  escena scene;
  scratch dir;
  std::optional<export_error> error = write_drawing(scene, dir / "no_such_dir" / "a.eps", export_format::eps);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->tipo, export_error::kind::file);
  EXPECT_EQ(error->code, std::errc::no_such_file_or_directory);

  // Overwrites what was there; an empty drawing still makes a valid file.
  fs::path file = dir / "a.svg";
  ASSERT_FALSE(write_file(file, std::string(100000, 'x')));
  ASSERT_FALSE(write_drawing(scene, file, export_format::svg));
  EXPECT_TRUE(read_all(file).starts_with("<?xml"));
}

// A text at every `step` pixels along a line `width` pixels long.
escena long_scene(double width, double step = 500) {
  escena scene;
  for (double x = 0; x < width; x += step) {
    graphical label;
    label.kind = graphical_kind::text;
    label.x = x;
    label.y = 0;
    label.points = 10;
    label.set_text(scene.keep("at " + std::to_string(static_cast<long long>(x)) + " <&>"));
    scene.add(label);
  }
  graphical across;  // one line from end to end, far longer than any page
  across.kind = graphical_kind::line;
  across.x = 0;
  across.y = 30;
  across.w = static_cast<float>(width);
  across.pen = 1;
  scene.add(across);
  return scene;
}

// Tight, for a document: EPS upright at natural size, however wide (never reduced to a page), its
// box the drawing's; PDF one page of the drawing's size, without the margin the others keep.
TEST(ExportFile, TightEpsAndPdfAreUprightInTheDrawingsOwnBox) {
  for (int children : {2, 80}) {
    SCOPED_TRACE(children);
    headless_world m;
    m.ejec.cargar(wide_tree(children));
    m.zd.programa_return();
    const rect drawn = *m.scene.bounds();
    export_options tight;
    tight.tight = true;

    auto eps = drawing_file(m.scene, export_format::eps, tight);
    ASSERT_TRUE(std::holds_alternative<std::string>(eps));
    const std::string& text = std::get<std::string>(eps);
    EXPECT_EQ(text.find("Landscape"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\nshowpage\n"));
    const std::vector<box_pt> box = bounding_boxes(text);
    ASSERT_EQ(box.size(), 1u);
    // The box is the ink's: the scene's box less the few pixels it keeps round texts and arrowheads.
    const double spare = 12 * points_per_pixel;
    EXPECT_NEAR(box[0].w(), drawn.w * points_per_pixel, spare);
    EXPECT_NEAR(box[0].h(), drawn.h * points_per_pixel, spare);

    auto pdf = drawing_file(m.scene, export_format::pdf, tight);
    ASSERT_TRUE(std::holds_alternative<std::string>(pdf));
    const std::string& bytes = std::get<std::string>(pdf);
    std::smatch media;
    ASSERT_TRUE(std::regex_search(bytes, media, std::regex(R"(/MediaBox \[ 0 0 ([\d.]+) ([\d.]+) \])")));
    EXPECT_NEAR(std::stod(media[1]), drawn.w * points_per_pixel, 1);
    EXPECT_NEAR(std::stod(media[2]), drawn.h * points_per_pixel, 1);
  }
}

// A drawing that would take a hundred thousand pages at natural size (a tree of a hundred thousand
// leaves) is reduced to about a thousand, so that it exports in seconds.
TEST(ExportFile, AHugePdfIsReducedToAboutAThousandPages) {
  escena scene;
  for (const double corner : {0.0, 1.0}) {
    graphical label;
    label.kind = graphical_kind::text;
    label.x = static_cast<float>(corner * 2e7);
    label.y = static_cast<float>(corner * 2e6);
    label.points = 10;
    label.set_text(scene.keep("corner"));
    scene.add(label);
  }
  auto pdf = drawing_file(scene, export_format::pdf);
  ASSERT_TRUE(std::holds_alternative<std::string>(pdf)) << std::get<export_error>(pdf).why;
  const std::string& text = std::get<std::string>(pdf);
  const std::regex page(R"(/Type /Page\b)");
  const auto pages = std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator());
  EXPECT_GT(pages, pdf_most_pages / 2);
  EXPECT_LE(pages, pdf_most_pages * 1.1);
}

// A drawing too big for one page keeps its natural size: PDF cuts it into pages across, each within
// what readers accept; SVG is one document with every text in it; PNG refuses what it cannot show at
// one pixel per pixel, with the size it would need.
TEST(ExportFile, BigDrawingsStayLegible) {
  const double width = 45000;  // 33750 points: three PDF pages across
  const escena scene = long_scene(width);

  auto pdf = drawing_file(scene, export_format::pdf);
  ASSERT_TRUE(std::holds_alternative<std::string>(pdf)) << std::get<export_error>(pdf).why;
  if (have_gs()) {
    scratch dir;
    ASSERT_FALSE(write_file(dir / "a.pdf", std::get<std::string>(pdf)));
    const std::string sizes =
        output_of("gs -q -dNODISPLAY -dNOSAFER -c '(" + (dir / "a.pdf").string() +
                  ") (r) file runpdfbegin 1 1 pdfpagecount {pdfgetpage /MediaBox pget pop ==} for quit' 2>&1");
    std::regex box(R"(\[0 0 ([\d.]+) ([\d.]+)\])");
    std::vector<double> page_widths;
    for (auto it = std::sregex_iterator(sizes.begin(), sizes.end(), box); it != std::sregex_iterator(); ++it) {
      page_widths.push_back(std::stod((*it)[1]));
      EXPECT_LE(std::stod((*it)[1]), pdf_largest_side);
      EXPECT_LE(std::stod((*it)[2]), pdf_largest_side);
    }
    ASSERT_EQ(page_widths.size(), 3u) << sizes;
    EXPECT_NEAR(3 * page_widths[0], (width + 20) * points_per_pixel, 40);
  }

  auto svg = drawing_file(scene, export_format::svg);
  ASSERT_TRUE(std::holds_alternative<std::string>(svg));
  const std::string& text = std::get<std::string>(svg);
  EXPECT_NE(text.find(">at 44500 &lt;&amp;&gt;</text>"), std::string::npos);
  std::smatch size;
  ASSERT_TRUE(std::regex_search(text, size, std::regex(R"(<svg[^>]* width="([\d.]+)px")")));
  EXPECT_NEAR(std::stod(size[1]), width + 20, 10);

  auto png = drawing_file(scene, export_format::png);
  ASSERT_TRUE(std::holds_alternative<export_error>(png));
  const export_error& refused = std::get<export_error>(png);
  EXPECT_EQ(refused.tipo, export_error::kind::too_large);
  EXPECT_GE(refused.width, 45000);
  // Smaller, it is drawn with fewer pixels per canvas pixel, but never fewer than one.
  auto smaller = drawing_file(long_scene(30000), export_format::png);
  ASSERT_TRUE(std::holds_alternative<std::string>(smaller)) << std::get<export_error>(smaller).why;
}

}  // namespace
}  // namespace escena
