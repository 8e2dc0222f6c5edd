// The batch command's writers fill one buffer and hand it to their stream in large pieces: a large tree
// is hundreds of megabytes of short appends, and a stream call for each would cost more than the text.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace cli {

class output_buffer {
 public:
  explicit output_buffer(std::ostream& stream) : stream_(stream) { text_.reserve(chunk + (1 << 16)); }

  // Where the writer appends; its capacity is kept, so the same pages serve every piece.
  std::string& text() { return text_; }
  // Writes what is held once a piece is full; called between nodes.
  void flush_if_full() {
    if (text_.size() >= chunk) flush();
  }
  void flush() {
    stream_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
  }

 private:
  static constexpr std::size_t chunk = std::size_t{1} << 20;
  std::ostream& stream_;
  std::string text_;
};

}  // namespace cli
