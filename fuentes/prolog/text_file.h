// Reading a whole text file that came from anywhere: only a regular file is read (a FIFO, device,
// directory or socket is refused at once, never waited on), and never more than a bound for its kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace prolog {

// The most a program or goal file may hold: anything bigger is no text a person wrote.
inline constexpr std::size_t largest_source_file = std::size_t{64} << 20;
// The most a start-up or language file may hold.
inline constexpr std::size_t largest_settings_file = std::size_t{1} << 20;

enum class file_status : std::uint8_t { read, cannot_open, not_regular, too_large };

// The file's bytes as they are into `out`, when it is a regular file of at most `max_bytes`.
file_status read_file_bytes(const std::filesystem::path& path, std::string& out, std::size_t max_bytes);

// The whole file without a leading UTF-8 byte-order mark, decoded (decode_text), into `out`.
file_status read_text_file(const std::filesystem::path& path, std::string& out,
                           std::size_t max_bytes = largest_source_file);
// The same, nullopt for a file that was not read.
std::optional<std::string> read_text_file(const std::filesystem::path& path,
                                          std::size_t max_bytes = largest_source_file);

}  // namespace prolog
