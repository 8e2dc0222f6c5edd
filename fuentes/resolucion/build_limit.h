// Which of the memory guard's limits stopped a build, with that limit's value, so that the user is
// told what to raise.
#pragma once

#include <cstddef>
#include <cstdint>

namespace resolucion {

enum class build_limit : std::uint8_t { none, node_budget, byte_budget };

struct build_stop {
  build_limit limit = build_limit::none;
  std::size_t budget = 0;  // nodes for node_budget, bytes for byte_budget

  explicit operator bool() const { return limit != build_limit::none; }
  bool operator==(const build_stop&) const = default;
};

}  // namespace resolucion
