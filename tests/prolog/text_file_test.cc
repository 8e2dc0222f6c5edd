// The file reader on what a careless or hostile folder may hold: only regular files are read, and
// none waits (the test's own timeout would catch a FIFO read that blocks).
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "prolog/text_file.h"

namespace prolog {
namespace {

namespace fs = std::filesystem;

TEST(TextFile, OnlyRegularFilesWithinTheirBoundAreRead) {
  const fs::path dir = fs::temp_directory_path() / ("arbolex-text-file-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  ASSERT_EQ(::mkfifo((dir / "fifo.pl").c_str(), 0600), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = (dir / "sock.pl").string();
  socket_path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  std::ofstream(dir / "p.pl", std::ios::binary) << "\xEF\xBB\xBFp(caf\xE9).\n";

  struct file_case {
    fs::path path;
    std::size_t bound;
    file_status status;
  };
  const file_case cases[] = {
      {dir / "p.pl", 100, file_status::read},
      {dir / "p.pl", 8, file_status::too_large},
      {dir / "fifo.pl", largest_source_file, file_status::not_regular},
      {dir / "sock.pl", largest_source_file, file_status::not_regular},
      {"/dev/zero", largest_source_file, file_status::not_regular},
      {dir, largest_source_file, file_status::not_regular},
      {dir / "none.pl", largest_source_file, file_status::cannot_open},
  };
  for (const file_case& c : cases) {
    std::string text = "untouched";
    EXPECT_EQ(read_text_file(c.path, text, c.bound), c.status) << c.path;
    // The byte-order mark goes, Latin-1 becomes UTF-8; a refused file leaves the text alone.
    EXPECT_EQ(text, c.status == file_status::read ? "p(caf\xC3\xA9).\n" : "untouched") << c.path;
  }
  ::close(sock);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace prolog
