/*
 * Converts boxed values step by step: int narrows the 64-bit result, which itself comes from the
 * double unless the box holds a 64-bit integer or a text. The double and text conversions share
 * one reader that tries the number types in turn. Sums and differences go through a single
 * routine, where the amount's type selects the arithmetic and the value is converted to that type
 * first.
 */
#include "foundation/collections/boxed_value.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "foundation/argument_exceptions.h"
#include "foundation/parse.h"

namespace dl::Boxed {
namespace {

constexpr const char* kDoesNotFit = "the number does not fit its type";

/// Calls `read` with the bool or number in the box.
template <class Read>
auto ReadNumber(const std::any& value, Read read) {
  // An empty box is read as the int 0, so its text is "0".
  if (!value.has_value()) return read(0);
  if (const auto* const flag = std::any_cast<bool>(&value)) return read(*flag);
  if (const auto* const number = std::any_cast<int>(&value)) return read(*number);
  if (const auto* const number = std::any_cast<std::int64_t>(&value)) return read(*number);
  if (const auto* const number = std::any_cast<float>(&value)) return read(*number);
  if (const auto* const number = std::any_cast<double>(&value)) return read(*number);
  throw Exception("a " + TypeName(value.type()) + " is neither a number nor a text");
}

// The checked built-ins report overflow instead of wrapping: for int, 2147483647 plus 1 throws.
template <class Whole>
Whole Shifted(Whole value, Whole amount, bool subtract) {
  Whole result = 0;
  const bool overflowed = subtract ? __builtin_sub_overflow(value, amount, &result)
                                   : __builtin_add_overflow(value, amount, &result);
  if (overflowed) throw ArgumentOutOfRangeException(kDoesNotFit);
  return result;
}

// With an int amount of 1, a boxed 2.6 first rounds to 3 and the result is the int 4; with a
// double amount of 1.0 it is 3.6.
std::any Combine(const std::any& value, const std::any& amount, bool subtract) {
  if (const auto* const by = std::any_cast<int>(&amount))
    return Shifted(ToInt(value), *by, subtract);
  if (const auto* const by = std::any_cast<std::int64_t>(&amount)) {
    return Shifted(ToLong(value), *by, subtract);
  }
  if (const auto* const by = std::any_cast<double>(&amount)) {
    return ToDouble(value) + (subtract ? -*by : *by);
  }
  // A float, bool or text amount ends here, and callers that store the result then empty their
  // element.
  return {};
}

}  // namespace

std::any Normalized(std::any value) {
  const auto* const literal = std::any_cast<const char*>(&value);
  if (!literal) return value;
  // Only a null pointer becomes an empty box.
  return *literal ? std::any(std::string(*literal)) : std::any();
}

int ToInt(const std::any& value) {
  const std::int64_t number = ToLong(value);
  if (!std::in_range<int>(number)) throw ArgumentOutOfRangeException(kDoesNotFit);
  return static_cast<int>(number);
}

std::int64_t ToLong(const std::any& value) {
  // Returned directly, because a double cannot hold every integer beyond 2^53 exactly.
  if (const auto* const number = std::any_cast<std::int64_t>(&value)) return *number;
  if (const auto* const text = std::any_cast<std::string>(&value)) return ParseLong(*text);
  const double number = ToDouble(value);
  // The maximum rounds up to 2^63 as a double, so the test needs >= to reject 2^63 itself. NaN
  // fails every comparison and needs its own check.
  constexpr auto kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max());
  if (std::isnan(number) || std::abs(number) >= kLimit)
    throw ArgumentOutOfRangeException(kDoesNotFit);
  return std::llrint(number);
}

double ToDouble(const std::any& value) {
  if (const auto* const text = std::any_cast<std::string>(&value)) return ParseDouble(*text);
  return ReadNumber(value, [](auto number) { return static_cast<double>(number); });
}

std::string ToText(const std::any& value) {
  if (const auto* const text = std::any_cast<std::string>(&value)) return *text;
  return ReadNumber(value, [](auto number) { return fmt::format("{}", number); });
}

std::any Sum(const std::any& value, const std::any& amount) {
  return Combine(value, amount, false);
}

std::any Difference(const std::any& value, const std::any& amount) {
  return Combine(value, amount, true);
}

}  // namespace dl::Boxed
