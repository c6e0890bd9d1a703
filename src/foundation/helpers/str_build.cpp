/*
 * Formats numbers into one growing text. A float is first scaled to a whole number, so ints and
 * floats share AppendFixed, which places the sign, the zeros and the point.
 */
#include "foundation/helpers/str_build.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "foundation/argument_exceptions.h"

namespace dl {

void StrBuild::Append(std::initializer_list<std::string_view> args) {
  for (const std::string_view value : args) Append(value);
}

void StrBuild::Append(float value, int accuracy) {
  for (int i = 0; i < accuracy; ++i) value *= 10;
  // As a float the largest int rounds up to 2147483648, so "at least" is needed to keep the cast
  // below in range.
  if (std::isnan(value) || std::abs(value) >= static_cast<float>(std::numeric_limits<int>::max())) {
    throw ArgumentOutOfRangeException("the number has too many digits");
  }
  // The cast cuts towards zero: 1.29 with one decimal is scaled to 12.9, becomes 12 and reads
  // "1.2".
  AppendFixed(static_cast<int>(value), accuracy);
}

int StrBuild::ToCharArray(std::uint32_t value, std::span<char> buffer, int bufferIndex) {
  if (bufferIndex >= 0 && bufferIndex < std::ssize(buffer)) {
    char* const first = &buffer[bufferIndex];
    const auto [last, error] = std::to_chars(first, buffer.data() + buffer.size(), value);
    if (error == std::errc()) return static_cast<int>(last - first);
  }
  throw ArgumentOutOfRangeException("the digits do not fit the buffer");
}

void StrBuild::AppendFixed(int scaled, int decimals) {
  std::array<char, 12> digits{};
  // Widened before the sign is dropped, as the smallest int has no positive int counterpart.
  const int count = ToCharArray(static_cast<std::uint32_t>(std::llabs(scaled)), digits, 0);
  if (scaled < 0) sb_ += '-';
  // Leaves at least one digit before the point: 5 with two decimals is padded to "005" and becomes
  // "0.05".
  sb_.append(std::max(decimals + 1 - count, 0), '0');
  sb_.append(digits.data(), count);
  if (decimals > 0) sb_.insert(sb_.size() - decimals, 1, '.');
}

}  // namespace dl
