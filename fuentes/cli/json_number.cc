// Coordinates and offsets are nearly all a few binary digits past the point (text widths are whole
// multiples of a font's advance in 1/2048ths), or whole, and then their exact decimal text is the
// shortest one: it is written digit by digit, far faster than the general shortest-text search, which
// takes the rest.
#include "cli/json_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace cli {
namespace {

constexpr int fraction_bits = 16;
constexpr std::uint32_t fraction_mask = (1u << fraction_bits) - 1;
// A decimal of at most this many significant digits names one double only, so a double whose exact
// decimal is that short has no shorter text that reads back as it.
constexpr int unique_digits = 15;

// "00" to "99": digits are written two at a time.
constexpr auto digit_pairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

void put_pair(char* at, std::uint32_t pair) { std::memcpy(at, &digit_pairs[2 * pair], 2); }

// Digits of a whole number below 2^31, written from `end` backwards; returns their start.
char* whole_digits(std::uint32_t whole, char* end) {
  while (whole >= 100) {
    end -= 2;
    put_pair(end, whole % 100);
    whole /= 100;
  }
  if (whole >= 10) {
    end -= 2;
    put_pair(end, whole);
  } else {
    *--end = static_cast<char>('0' + whole);
  }
  return end;
}

// The exact decimal of `value` when it is the shortest text and written in fixed notation, with
// ".0" for a whole number: at least 0.1 in magnitude, below 2^31, a multiple of 2^-16, at most 15
// digits, and, when whole, not shorter in exponent notation (1e+05 beats 100000).
bool append_exact(std::string& out, double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 0.1 && magnitude < 2147483648.0)) return false;
  const double scaled = magnitude * (1 << fraction_bits);  // exact: a power of two
  const auto units = static_cast<std::uint64_t>(scaled);
  if (static_cast<double>(units) != scaled) return false;  // finer than 2^-16
  const auto whole = static_cast<std::uint32_t>(units >> fraction_bits);
  std::uint32_t fraction = static_cast<std::uint32_t>(units) & fraction_mask;

  char text[48];
  char* const point = text + 16;  // room for a sign and ten digits before it
  char* start = whole_digits(whole, point);
  const int whole_count = whole > 0 ? static_cast<int>(point - start) : 0;
  if (value < 0) *--start = '-';
  *point = '.';
  char* end = point + 1;
  if (fraction == 0) {
    // Exponent notation takes the digits without trailing zeros, a point when more than one, and
    // "e+dd"; a tie goes to fixed notation.
    int zeros = 0;
    for (const char* p = point - 1; *p == '0'; --p) ++zeros;
    const int significant = whole_count - zeros;
    if (whole_count > significant + (significant > 1 ? 1 : 0) + 4) return false;
    *end++ = '0';
  } else {
    // Each step brings the next two decimal digits above the fraction's bits; a multiple of 2^-16
    // ends within sixteen digits, and its last step may add one zero too many.
    do {
      fraction *= 100;
      put_pair(end, fraction >> fraction_bits);
      end += 2;
      fraction &= fraction_mask;
    } while (fraction != 0);
    if (end[-1] == '0') --end;
    // Below 1 the first fractional digit is not zero, as the magnitude is at least 0.1.
    if (whole_count + static_cast<int>(end - point - 1) > unique_digits) return false;
  }
  out.append(start, end);
  return true;
}

}  // namespace

void append_json_real(std::string& out, double value) {
  if (append_exact(out, value)) return;
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
  for (const char* p = digits; p != end; ++p)
    if (*p == '.' || *p == 'e') return;
  out += ".0";
}

void append_int(std::string& out, long long value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace cli
