#include "configuracion/fichero_atomico.h"

#include <array>
#include <cerrno>
#include <streambuf>
#include <string>

#ifdef _WIN32
#include <fstream>
#include <random>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#endif

namespace configuracion {
namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

#ifndef _WIN32

// Writes every byte to `fd`, however the system splits the writes.
bool write_all(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// An output stream onto a file descriptor that keeps the first error the system gave, so that the
// stream's writer needs no descriptor and a failure is told in the system's terms.
class fd_buffer final : public std::streambuf {
 public:
  explicit fd_buffer(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
  std::error_code error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    if (!flush_buffer()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }
  int sync() override { return flush_buffer() ? 0 : -1; }

 private:
  bool flush_buffer() {
    if (error_) return false;
    if (!write_all(fd_, std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())))) {
      error_ = last_error();
      return false;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return true;
  }

  int fd_;
  std::error_code error_;
  std::array<char, 64 * 1024> buffer_{};
};

// Puts `write`'s contents into `fd`; the system's error when a write failed.
std::error_code write_into(int fd, const escritor& write) {
  fd_buffer buffer(fd);
  std::ostream out(&buffer);
  write(out);
  out.flush();
  if (buffer.error()) return buffer.error();
  if (!out) return std::make_error_code(std::errc::io_error);
  return {};
}

// The mode a new file gets: everyone may read and write, less what the umask takes away.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::optional<std::error_code> write_in_place(const std::filesystem::path& target, const escritor& write) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC);
  if (fd < 0) return last_error();
  std::error_code error = write_into(fd, write);
  if (::close(fd) != 0 && !error) error = last_error();
  if (error) return error;
  return std::nullopt;
}

// The temporary file goes away unless it took the target's place, also when the writer throws.
struct temporary_file {
  std::string name;
  bool kept = false;
  ~temporary_file() {
    if (!kept) ::unlink(name.c_str());
  }
};

std::optional<std::error_code> replace(const std::filesystem::path& target, const escritor& write) {
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && ::access(target.c_str(), W_OK) != 0) return last_error();
  if (exists && !S_ISREG(old.st_mode)) return write_in_place(target, write);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  temporary_file temporary{(folder / ("." + target.filename().string() + ".XXXXXX")).string()};
  const int fd = ::mkstemp(temporary.name.data());  // O_CREAT | O_EXCL: never an existing file or a link
  if (fd < 0) {
    temporary.kept = true;  // nothing was made
    return last_error();
  }
  std::error_code error = write_into(fd, write);
  if (!error && ::fchmod(fd, exists ? old.st_mode & 07777 : new_file_mode()) != 0) error = last_error();
  if (!error && ::fsync(fd) != 0) error = last_error();
  if (::close(fd) != 0 && !error) error = last_error();
  if (error) return error;
  if (::rename(temporary.name.c_str(), target.c_str()) != 0) return last_error();
  temporary.kept = true;
  return std::nullopt;
}

#else

std::optional<std::error_code> replace(const std::filesystem::path& target, const escritor& write) {
  std::filesystem::path temporary = target;
  temporary += "." + std::to_string(std::random_device{}()) + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) write(out);
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return std::make_error_code(std::errc::io_error);
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (!error) return std::nullopt;
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return error;
}

#endif

}  // namespace

std::optional<std::error_code> write_atomically(const std::filesystem::path& path, const escritor& write) {
  std::error_code error;
  if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::symlink)
    return replace(path, write);
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  if (error) return error;
  return replace(target, write);
}

std::optional<std::error_code> write_atomically(const std::filesystem::path& path, std::string_view contents) {
  return write_atomically(path, [contents](std::ostream& out) {
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  });
}

}  // namespace configuracion
