// Numbers as the batch command's writers put them.
#pragma once

#include <string>

namespace cli {

// The shortest text that reads back as the same double (as std::to_chars gives it), always with a
// fraction or an exponent so that it reads as a real.
void append_json_real(std::string& out, double value);

// A whole number in decimal.
void append_int(std::string& out, long long value);

}  // namespace cli
