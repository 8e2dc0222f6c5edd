// Data files are looked up in the working directory, the user's configuration folder, beside the
// program and in the installation's share folder, in that order; a missing one names every place.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "config_scratch_dir.h"
#include "configuracion/data_paths.h"

namespace configuracion {
namespace {

namespace fs = std::filesystem;

// An environment variable set (or unset) for the life of the object.
class environment_variable {
 public:
  environment_variable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  ~environment_variable() { set(old_); }

 private:
  void set(const std::optional<std::string>& value) const {
    if (value) ::setenv(name_, value->c_str(), 1);
    else ::unsetenv(name_);
  }
  const char* name_;
  std::optional<std::string> old_;
};

// Runs in a scratch working directory, with a scratch configuration folder.
class DataPaths : public ::testing::Test {
 protected:
  void SetUp() override { fs::current_path(work.path()); }
  void TearDown() override {
    fs::current_path(previous);
    for (const fs::path& place : places) fs::remove(place);
    fs::remove_all(installed_root);
  }

  scratch_dir work, config;
  const fs::path previous = fs::current_path();
  const environment_variable xdg{"XDG_CONFIG_HOME", config.path().string()};
  // One name per process: the folders beside the program are shared with other test runs.
  const std::string name = "arbolex-dato-" + std::to_string(::getpid()) + ".txt";
  const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed_root = beside.parent_path() / "share";
  // The four places of `name`, in the order of the lookup.
  const std::vector<fs::path> places = {fs::canonical(work.path()) / name, config.path() / "arbolex" / name,
                                        beside / name, installed_root / "arbolex" / name};
};

TEST_F(DataPaths, TheFirstPlaceHoldingTheFileWins) {
  for (std::size_t first = 0; first < places.size(); ++first) {
    SCOPED_TRACE(places[first]);
    for (std::size_t i = first; i < places.size(); ++i) {
      fs::create_directories(places[i].parent_path());
      std::ofstream(places[i]) << i;
    }
    const data_lookup lookup = buscar_dato(name);
    EXPECT_TRUE(lookup.found);
    // Found in the working directory, the name stays as the user would write it.
    EXPECT_EQ(lookup.file, first == 0 ? fs::path(name) : places[first]);
    EXPECT_EQ(lookup.searched, std::vector<fs::path>(places.begin(), places.begin() + first + 1));
    fs::remove(places[first]);
  }
  const data_lookup missing = buscar_dato(name);
  EXPECT_FALSE(missing.found);
  EXPECT_EQ(missing.file, fs::path(name));
  EXPECT_EQ(missing.searched, places);
  EXPECT_EQ(searched_places(missing), "  " + places[0].string() + "\n  " + places[1].string() + "\n  " +
                                          places[2].string() + "\n  " + places[3].string());
}

TEST_F(DataPaths, ConfigurationFolderComesFromTheEnvironment) {
  struct test_case {
    std::optional<std::string> xdg, home;
    fs::path expected;
  };
  const test_case cases[] = {
      {"/x/conf", "/home/ana", "/x/conf/arbolex"},
      {std::nullopt, "/home/ana", "/home/ana/.config/arbolex"},
      {"", "/home/ana", "/home/ana/.config/arbolex"},
      {"relative/conf", "/home/ana", "/home/ana/.config/arbolex"},  // not absolute: ignored
      {std::nullopt, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const environment_variable xdg_case{"XDG_CONFIG_HOME", c.xdg}, home_case{"HOME", c.home};
    EXPECT_EQ(user_config_dir(), c.expected) << c.xdg.value_or("(unset)");
  }
  // Without a configuration folder the lookup goes on with the other places.
  const environment_variable no_xdg{"XDG_CONFIG_HOME", std::nullopt}, no_home{"HOME", std::nullopt};
  EXPECT_EQ(buscar_dato(name).searched, (std::vector<fs::path>{places[0], places[2], places[3]}));
}

}  // namespace
}  // namespace configuracion
