// The memory guard of one build: what the build holds (terms and their big numbers, node records,
// texts, printed output) and what the tree will still cost once built (its layout, and what the front
// end keeps for every node and every byte of text), counted against one byte budget, and against the
// node budget when there is one. The first limit reached is remembered; from then on nothing is
// expanded, and the tree built so far is kept.
#pragma once

#include <cstddef>
#include <limits>
#include <span>

#include "prolog/term.h"
#include "resolucion/build_limit.h"
#include "resolucion/resolver.h"

namespace resolucion {

// The memory guard's limits, resolved from the request.
struct build_limits {
  std::size_t max_nodes = std::numeric_limits<std::size_t>::max();
  std::size_t max_bytes = default_max_bytes;
};
build_limits limits_of(const build_request& request);

// What the layout keeps for every node (parents, offsets and its working arrays), whatever the front end.
inline constexpr std::size_t layout_bytes_per_node = 48;

class memory_guard {
 public:
  void set_limits(const build_request& request);

  // Before node `nodes` is numbered, with the bytes the build holds in its arenas and the bytes of
  // its texts: false once a limit is reached.
  bool admit(std::size_t nodes, std::size_t arena_bytes, std::size_t text_bytes);

  // Bytes held outside the arenas (what the goal printed).
  void hold(std::size_t bytes) { held_outside_ += bytes; }

  // Called for terms whose text was shortened: false, and the build stops, when their whole texts
  // would not fit in what the budget has left. A step that doubles a shared term is caught at once,
  // though its shortened texts cost little: everything that walks it whole would not end.
  bool admit_whole_texts(std::span<const prolog::term> terms);

  const build_stop& stopped() const { return stopped_; }

 private:
  void stop(build_limit limit);

  build_limits limits_;
  output_costs costs_;
  std::size_t held_outside_ = 0;
  std::size_t last_held_ = 0;  // at the last node admitted
  build_stop stopped_;
};

// The length the text of `t` would have if written whole (at least one byte a cell, the names and
// digits in full), counting a shared subterm every time it occurs but walking it once; saturates just
// past `most`.
std::size_t whole_text_size(prolog::term t, std::size_t most);

}  // namespace resolucion
