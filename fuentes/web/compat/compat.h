// What emscripten's older C++ library (libc++ 13) lacks of C++20 and the code uses, for the web build
// alone (given to every file with -include): floating-point to_chars and from_chars, std::bit_cast and
// the few range algorithms called. Nothing here is seen by the native build.
#pragma once

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include "web/compat/shortest_fixed.h"

namespace std {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

namespace arbolex_compat {

inline to_chars_result put(char* first, char* last, const std::string& text) {
  if (text.size() > static_cast<std::size_t>(last - first)) return {last, errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), errc{}};
}

// The shortest digits that read back as `value` (finite) in to_chars's scientific form, e.g. "5e+00":
// the browser's own shortest conversion (compat.cc), as musl's printf and strtod work in software
// quadruple precision and are slow here.
extern "C" int arbolex_compat_shortest(double value, char* out, int size);

inline std::string shortest_scientific(double value) {
  char buf[48];
  const int n = arbolex_compat_shortest(value, buf, sizeof buf);
  std::string js(buf, static_cast<std::size_t>(n));  // "3.25e+2", "-1e-7"
  const std::size_t e = js.find('e');
  std::string exponent = js.substr(e + 2);
  if (exponent.size() < 2) exponent.insert(0, 1, '0');
  return js.substr(0, e + 2) + exponent;
}

// The same digits without exponent: what to_chars without a format writes when it is no longer.
inline std::string fixed_of(const std::string& scientific) {
  const std::size_t e = scientific.find('e');
  std::string sign, digits;
  for (std::size_t i = 0; i < e; ++i) {
    if (scientific[i] == '-') sign = "-";
    else if (scientific[i] != '.') digits += scientific[i];
  }
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string out;
  if (exponent < 0) {
    out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
    out = digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    out = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
          digits.substr(static_cast<std::size_t>(exponent) + 1);
  }
  return sign + out;
}

inline std::string special(double value) {
  if (value != value) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

}  // namespace arbolex_compat

inline to_chars_result to_chars(char* first, char* last, double value) {
  if (!(value - value == 0)) return arbolex_compat::put(first, last, arbolex_compat::special(value));
  if (last - first >= 32)
    if (char* end = ::arbolex_compat::shortest_fixed(value, first)) return {end, errc{}};
  const std::string scientific = arbolex_compat::shortest_scientific(value);
  const std::string fixed = arbolex_compat::fixed_of(scientific);
  return arbolex_compat::put(first, last, fixed.size() <= scientific.size() ? fixed : scientific);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  if (!(value - value == 0)) return arbolex_compat::put(first, last, arbolex_compat::special(value));
  const std::string scientific = arbolex_compat::shortest_scientific(value);
  if (format == chars_format::scientific) return arbolex_compat::put(first, last, scientific);
  if (format == chars_format::fixed) return arbolex_compat::put(first, last, arbolex_compat::fixed_of(scientific));
  return to_chars(first, last, value);
}

namespace arbolex_compat {

// `value` (finite) with `precision` (0 ... 5) digits past the point, rounded as printf rounds the exact
// binary value (half to even), by integer arithmetic: the drawing's coordinates take this road, and
// printf's is slow here. False for magnitudes below 2^-57 or from 2^53 (printf's road then).
inline bool append_fixed(std::string& out, double value, int precision) {
  if (precision < 0 || precision > 5) return false;
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(value), &exponent);  // |value| = mantissa * 2^exponent
  const int shift = 53 - exponent;  // |value| = units / 2^shift, units an integer below 2^53
  if (value != 0 && (shift < 1 || shift > 110)) return false;
  using wide = unsigned __int128;
  std::uint64_t whole = 0;
  std::uint64_t fraction = 0;
  if (value != 0) {
    const auto units = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const wide all = static_cast<wide>(units);
    whole = shift < 64 ? units >> shift : 0;
    const wide rest = shift < 64 ? all & ((wide{1} << shift) - 1) : all;
    std::uint64_t scale = 1;
    for (int i = 0; i < precision; ++i) scale *= 10;
    const wide scaled = rest * scale;
    fraction = static_cast<std::uint64_t>(scaled >> shift);
    const wide remainder = scaled & ((wide{1} << shift) - 1);
    const wide half = wide{1} << (shift - 1);
    const bool odd = precision > 0 ? (fraction & 1) != 0 : (whole & 1) != 0;
    if (remainder > half || (remainder == half && odd)) {
      if (precision > 0 && ++fraction == scale) fraction = 0, ++whole;
      if (precision == 0) ++whole;
    }
  }
  if (std::signbit(value)) out += '-';
  out += std::to_string(whole);
  if (precision == 0) return true;
  out += '.';
  const std::string digits = std::to_string(fraction);
  out.append(static_cast<std::size_t>(precision) - digits.size(), '0');
  out += digits;
  return true;
}

}  // namespace arbolex_compat

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
  if (format == chars_format::fixed && value - value == 0) {
    std::string text;
    if (arbolex_compat::append_fixed(text, value, precision)) return arbolex_compat::put(first, last, text);
  }
  char buf[400];
  std::snprintf(buf, sizeof buf, format == chars_format::fixed ? "%.*f" : "%.*e", precision, value);
  return arbolex_compat::put(first, last, buf);
}

// Decimal only, no leading blanks or '+', as the native from_chars; out of range leaves `value` as it was.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n')
    return {first, errc::invalid_argument};
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double read = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* ptr = first + (end - text.c_str());
  if (errno == ERANGE) return {ptr, errc::result_out_of_range};
  value = read;
  return {ptr, errc{}};
}

namespace ranges {

template <class R, class F>
bool all_of(const R& r, F f) {
  return std::all_of(std::begin(r), std::end(r), f);
}

template <class R, class F>
bool any_of(const R& r, F f) {
  return std::any_of(std::begin(r), std::end(r), f);
}

template <class R, class T>
auto lower_bound(R& r, const T& value) {
  return std::lower_bound(std::begin(r), std::end(r), value);
}

template <class R, class T>
auto find(R& r, const T& value) {
  return std::find(std::begin(r), std::end(r), value);
}

template <class R1, class R2>
bool equal(const R1& a, const R2& b) {
  return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b));
}

// sort(range, comparison, projection), the comparison std::ranges::less when given as {}.
template <class R, class C = std::less<>, class P>
void sort(R& r, C, P projection) {
  std::sort(std::begin(r), std::end(r),
            [&](const auto& x, const auto& y) { return std::invoke(projection, x) < std::invoke(projection, y); });
}

}  // namespace ranges
}  // namespace std

#endif
