// Replacing a file at once: the new contents go to a fresh temporary file beside it, created
// exclusively under a name nobody can predict, which then takes the old file's place, so that a
// failure leaves the old file whole and a reader never sees half a file.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

namespace configuracion {

// Writes the new contents into the stream it is given, as long as they may be.
using escritor = std::function<void(std::ostream&)>;

// Creates or replaces `path` with what `write` puts out. A symbolic link is followed: its target is
// replaced. An existing file keeps its permissions; one the user may not write is refused (permission
// denied), as are the folders that cannot be written. Anything but a plain file (a device such as
// /dev/null, a pipe) is written in place: replacing it would destroy it. The system's error when
// anything failed.
std::optional<std::error_code> write_atomically(const std::filesystem::path& path, const escritor& write);

// The same with contents already whole.
std::optional<std::error_code> write_atomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace configuracion
