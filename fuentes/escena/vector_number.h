// How the vector files written as text (SVG, TikZ) write a number: with two decimals at most, finer
// than any screen or printer needs, and no trailing zeros, so that a large drawing's file stays small.
#pragma once

#include <string>

namespace escena {

void append_number(std::string& out, double v);

}  // namespace escena
