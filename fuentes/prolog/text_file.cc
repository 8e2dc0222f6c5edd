/*
 * Loads a whole file into memory under a size bound and, when asked, turns its bytes into UTF-8
 * text. A platform-specific read_bytes opens, checks and reads the file; read_file_bytes passes
 * the bytes on, and read_text_file then drops the byte-order mark and decodes. The caller's `out`
 * is assigned after a successful read, so a failure leaves its old content in place.
 */
#include "prolog/text_file.h"

#include <array>
#include <string_view>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "prolog/utf8.h"

namespace prolog {
namespace {

#ifdef _WIN32
file_status read_bytes(const std::filesystem::path& path, std::string& bytes, std::size_t max_bytes) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return file_status::cannot_open;
  if (!std::filesystem::is_regular_file(path, ec)) return file_status::not_regular;
  std::ifstream in(path, std::ios::binary);
  if (!in) return file_status::cannot_open;
  std::array<char, 64 * 1024> piece;
  // The last piece is usually short: read then sets the fail bit, yet gcount still tells how many
  // bytes to keep, so the loop tests the count and not the stream.
  while (bytes.size() <= max_bytes && in.read(piece.data(), piece.size()).gcount() > 0)
    bytes.append(piece.data(), static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return file_status::cannot_open;
  return bytes.size() > max_bytes ? file_status::too_large : file_status::read;
}
#else
// Closes the descriptor however the reading ends.
struct descriptor {
  int fd;
  ~descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

file_status read_bytes(const std::filesystem::path& path, std::string& bytes, std::size_t max_bytes) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  // A socket file cannot be opened this way and gives ENXIO, so it is reported by its kind.
  if (file.fd < 0) return errno == ENXIO ? file_status::not_regular : file_status::cannot_open;
  struct stat info {};
  // The descriptor is asked, not the path, so the checks hold for the very file that is read even
  // if the path is replaced meanwhile.
  if (::fstat(file.fd, &info) != 0) return file_status::cannot_open;
  if (!S_ISREG(info.st_mode)) return file_status::not_regular;
  if (static_cast<std::uintmax_t>(info.st_size) > max_bytes) return file_status::too_large;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  // Read up to one byte past the bound: a file that grows meanwhile is still told apart.
  std::array<char, 64 * 1024> piece;
  while (bytes.size() <= max_bytes) {
    const ssize_t got = ::read(file.fd, piece.data(), piece.size());
    // A signal came before any byte was read: nothing is lost by trying again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return file_status::cannot_open;
    if (got == 0) break;
    bytes.append(piece.data(), static_cast<std::size_t>(got));
  }
  return bytes.size() > max_bytes ? file_status::too_large : file_status::read;
}
#endif

}  // namespace

file_status read_file_bytes(const std::filesystem::path& path, std::string& out, std::size_t max_bytes) {
  std::string bytes;
  const file_status status = read_bytes(path, bytes, max_bytes);
  if (status == file_status::read) out = std::move(bytes);
  return status;
}

file_status read_text_file(const std::filesystem::path& path, std::string& out, std::size_t max_bytes) {
  std::string bytes;
  const file_status status = read_file_bytes(path, bytes, max_bytes);
  if (status != file_status::read) return status;
  // Editors on Windows often start a UTF-8 file with a byte-order mark; it is no part of the text.
  std::string_view text(bytes);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // The bound was applied to the raw bytes; Latin-1 input can grow to twice that size here.
  out = decode_text(text);
  return file_status::read;
}

std::optional<std::string> read_text_file(const std::filesystem::path& path, std::size_t max_bytes) {
  std::string text;
  if (read_text_file(path, text, max_bytes) != file_status::read) return std::nullopt;
  return text;
}

}  // namespace prolog
