// A long text kept in memory until it can go out: appended piece by piece into blocks of huge-page
// size, so that holding hundreds of megabytes costs a few hundred page faults and no copy on growth.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace cli {

class held_text {
 public:
  held_text() = default;
  held_text(const held_text&) = delete;
  held_text& operator=(const held_text&) = delete;
  ~held_text();

  void append(std::string_view text);
  // Hands the text over in order, one block at a time, each freed once handed over; empty afterwards.
  void drain(const std::function<void(std::string_view)>& take);

 private:
  struct block {
    char* data;
    std::size_t used;
  };
  std::vector<block> blocks_;
};

}  // namespace cli
