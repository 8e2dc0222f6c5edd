// The operator table shared by the reader and the writer: the standard table with the usual additions
// (SWI-Prolog's defaults). Kept as data: each entry turns its type into the highest argument priorities.
#pragma once

#include <cstdint>

#include "prolog/atom.h"

namespace prolog {

enum class op_type : std::uint8_t { xfx, xfy, yfx, fy, fx, xf, yf };

// One operator definition with the priorities its arguments may have.
struct op_def {
  int priority = 0;  // 0: not defined
  op_type type = op_type::xfx;
  int left_max = 0;   // infix and postfix: highest priority of the left argument
  int right_max = 0;  // infix and prefix: highest priority of the right argument

  explicit operator bool() const { return priority > 0; }
};

// The three possible definitions of one name.
struct op_entry {
  op_def prefix, infix, postfix;
};

// The definitions of `name`; all three are empty when it is no operator.
const op_entry& operator_definitions(atom name);

inline bool is_operator(atom name) {
  const op_entry& e = operator_definitions(name);
  return e.prefix || e.infix || e.postfix;
}

}  // namespace prolog
