// The shortest decimal that reads back as a double, found exactly with 128-bit integers, for the
// values the drawing's coordinates are (no whole number, at least 0.1 and below 2^31 in magnitude),
// where fixed notation is the shorter one and is what to_chars writes. The browser's own conversion
// takes the rest: it costs a call out of the module and several strings for every value.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace arbolex_compat {

// Writes the text at `first` (room for 32 characters) and returns its end; nullptr, with nothing
// written, outside those values or where two shortest decimals stand equally near.
inline char* shortest_fixed(double value, char* first) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 0.1 && magnitude < 2147483648.0) || magnitude == std::floor(magnitude)) return nullptr;
  std::uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const std::uint64_t fraction_field = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t mantissa = fraction_field | (std::uint64_t{1} << 52);
  const int exponent = static_cast<int>(bits >> 52) - 1075;  // magnitude = mantissa * 2^exponent
  // In quarters of the unit in the last place: the value is 4m, the doubles next to it 4m +- 4 (4m - 2
  // below a power of two), and what reads back as it lies between the midpoints, which are included
  // when m is even (ties go to the even mantissa).
  using wide = unsigned __int128;
  const int shift = 2 - exponent;  // the quarters' denominator is 2^shift, from 2^24 to 2^58
  const wide low_quarters = 4 * wide{mantissa} - (fraction_field == 0 ? 1 : 2);
  const wide high_quarters = 4 * wide{mantissa} + 2;
  const bool inclusive = mantissa % 2 == 0;
  static constexpr auto powers = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
  }();
  const wide mask = (wide{1} << shift) - 1;
  // The decimals of `digits` places after the point that read back as the value, as numerators.
  const auto range = [&](int digits, wide& lowest, wide& highest) {
    const wide low = low_quarters * powers[static_cast<std::size_t>(digits)];
    const wide high = high_quarters * powers[static_cast<std::size_t>(digits)];
    lowest = (low >> shift) + ((low & mask) != 0 || !inclusive ? 1 : 0);
    highest = (high >> shift) - ((high & mask) == 0 && !inclusive ? 1 : 0);
    return lowest <= highest;
  };
  // 17 significant digits always do; the whole part takes some of them. Coordinates need nearly all,
  // so the count goes down from the most.
  int whole_digits = 1;
  for (double p = 10.0; magnitude >= p; p *= 10.0) ++whole_digits;
  int digits = 18 - (magnitude < 1.0 ? 0 : whole_digits);
  wide lowest = 0, highest = 0;
  if (!range(digits, lowest, highest)) return nullptr;
  for (wide fewer_lowest, fewer_highest; digits > 1 && range(digits - 1, fewer_lowest, fewer_highest);) {
    --digits;
    lowest = fewer_lowest;
    highest = fewer_highest;
  }
  // Of those, the nearest to the value.
  const wide exact = 4 * wide{mantissa} * powers[static_cast<std::size_t>(digits)];
  wide nearest = exact >> shift;
  const wide rest = exact & mask;
  const wide half = wide{1} << (shift - 1);
  if (rest == half && lowest != highest) return nullptr;
  if (rest > half) ++nearest;
  nearest = std::clamp(nearest, lowest, highest);

  const std::uint64_t scale = powers[static_cast<std::size_t>(digits)];
  auto whole = static_cast<std::uint32_t>(nearest / scale);
  auto fraction = static_cast<std::uint64_t>(nearest - wide{whole} * scale);
  char text[32];
  char* end = text + sizeof text;
  char* start = end;
  for (int i = 0; i < digits; ++i) {
    *--start = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  *--start = '.';
  do {
    *--start = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (value < 0) *--start = '-';
  std::memcpy(first, start, static_cast<std::size_t>(end - start));
  return first + (end - start);
}

}  // namespace arbolex_compat
