// arbolex-cli --export: the whole tree drawn into a file without a display, with the colours of the
// start-up file; a name without a known extension is a usage error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ExportCli : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "arbolex-export-cli-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the command in the scratch directory with no display at hand; its exit status.
  int run(const std::string& args) const {
    std::string examples = std::string(ARBOLEX_SOURCE_DIR) + "/ejemplos/";
    std::string command = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                          std::string(ARBOLEX_BINARY_DIR) + "/arbolex-cli' " + args + " '" + examples +
                          "programa.pl' '" + examples + "objetivo.pl' >out.txt 2>err.txt";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  fs::path dir;
};

TEST_F(ExportCli, DrawsTheTreeHeadless) {
  ASSERT_EQ(run("-e arbol.eps"), 0) << read("err.txt");
  std::string eps = read("arbol.eps");
  EXPECT_TRUE(eps.starts_with("%!PS-Adobe-3.0 EPSF-3.0"));
  EXPECT_TRUE(eps.ends_with("\nshowpage\n"));
  EXPECT_FALSE(read("out.txt").empty()) << "the tree is still written as text";

  // The listing takes its colour from the start-up file.
  std::ofstream(dir / "arbolex.ini") << "programaColor(blue).\n";
  ASSERT_EQ(run("--export=arbol.svg"), 0) << read("err.txt");
  EXPECT_NE(read("arbol.svg").find("fill=\"#0000ff\""), std::string::npos);
}

TEST_F(ExportCli, RefusesAnUnknownExtensionAndReportsAFailedWrite) {
  EXPECT_EQ(run("-e arbol.jpg"), 2);
  EXPECT_NE(read("err.txt").find(".eps, .pdf, .svg, .png or .tex"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "arbol.jpg"));

  EXPECT_EQ(run("-e no_such_dir/arbol.pdf"), 1);
  EXPECT_NE(read("err.txt").find("No se puede escribir no_such_dir/arbol.pdf\nLa carpeta no existe."),
            std::string::npos)
      << read("err.txt");
}

}  // namespace
