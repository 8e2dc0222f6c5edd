#include "configuracion/fichero_atomico.h"

#include <cerrno>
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

namespace interfaz {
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

// The mode a new file gets: everyone may read and write, less what the umask takes away.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::optional<std::error_code> write_in_place(const std::filesystem::path& target, std::string_view contents) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC);
  if (fd < 0) return last_error();
  const bool written = write_all(fd, contents);
  std::error_code error = written ? std::error_code() : last_error();
  if (::close(fd) != 0 && written) error = last_error();
  if (error) return error;
  return std::nullopt;
}

std::optional<std::error_code> replace(const std::filesystem::path& target, std::string_view contents) {
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && ::access(target.c_str(), W_OK) != 0) return last_error();
  if (exists && !S_ISREG(old.st_mode)) return write_in_place(target, contents);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string name = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(name.data());  // O_CREAT | O_EXCL: never an existing file or a link
  if (fd < 0) return last_error();
  bool ok = write_all(fd, contents) && ::fchmod(fd, exists ? old.st_mode & 07777 : new_file_mode()) == 0 &&
            ::fsync(fd) == 0;
  std::error_code error = ok ? std::error_code() : last_error();
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = last_error();
  }
  if (ok && ::rename(name.c_str(), target.c_str()) == 0) return std::nullopt;
  if (ok) error = last_error();
  ::unlink(name.c_str());
  return error;
}

#else

std::optional<std::error_code> replace(const std::filesystem::path& target, std::string_view contents) {
  std::filesystem::path temporary = target;
  temporary += "." + std::to_string(std::random_device{}()) + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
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

std::optional<std::error_code> write_atomically(const std::filesystem::path& path, std::string_view contents) {
  std::error_code error;
  if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::symlink)
    return replace(path, contents);
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  if (error) return error;
  return replace(target, contents);
}

}  // namespace interfaz
