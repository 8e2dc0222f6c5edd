// Numbers of the JSON output.
#pragma once

#include <string>

namespace cli {

// The shortest text that reads back as the same double (as std::to_chars gives it), always with a
// fraction or an exponent so that it reads as a real.
void append_json_real(std::string& out, double value);

}  // namespace cli
