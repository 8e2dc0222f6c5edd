// Coordinates and offsets are nearly all a few binary digits past the point (text widths are whole
// multiples of a font's advance in 1/2048ths), and then their exact decimal text is the shortest one:
// it is written digit by digit, far faster than the general shortest-text search, which takes the rest.
#include "cli/json_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace cli {
namespace {

constexpr int fraction_bits = 16;
constexpr std::uint64_t five_to_the_fraction_bits = 152587890625;  // 5^16: 2^-16 = 5^16 / 10^16
constexpr int fraction_digits = 16;
// A decimal of at most this many significant digits names one double only, so a double whose exact
// decimal is that short has no shorter text that reads back as it.
constexpr int unique_digits = 15;

int digit_count(std::uint64_t n) {
  int d = 1;
  while (n >= 10) {
    n /= 10;
    ++d;
  }
  return d;
}

// The exact decimal of `value` when it is the shortest text and written in fixed notation: at least
// 0.1 in magnitude, below 2^31, a multiple of 2^-16 with a fraction, and at most 15 digits.
bool append_exact(std::string& out, double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 0.1 && magnitude < 2147483648.0)) return false;
  const double scaled = magnitude * (1 << fraction_bits);  // exact: a power of two
  if (scaled != std::trunc(scaled)) return false;
  const auto units = static_cast<std::uint64_t>(scaled);
  const std::uint64_t whole = units >> fraction_bits;
  std::uint64_t fraction = (units & ((std::uint64_t{1} << fraction_bits) - 1)) * five_to_the_fraction_bits;
  if (fraction == 0) return false;  // whole numbers: the general way decides between the notations
  int digits = fraction_digits;
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  // Below 1 the first fractional digit is not zero, as the magnitude is at least 0.1.
  if ((whole > 0 ? digit_count(whole) : 0) + digits > unique_digits) return false;
  char text[48];
  char* end = text;
  if (value < 0) *end++ = '-';
  end = std::to_chars(end, text + sizeof text, whole).ptr;
  *end++ = '.';
  char* fraction_end = end + digits;
  for (char* p = fraction_end; p-- > end; fraction /= 10) *p = static_cast<char>('0' + fraction % 10);
  out.append(text, fraction_end);
  return true;
}

}  // namespace

void append_json_real(std::string& out, double value) {
  if (append_exact(out, value)) return;
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const std::string_view text(digits, static_cast<std::size_t>(end - digits));
  out += text;
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

}  // namespace cli
