/*
 * Reads numbers from trimmed text through two templates: one yields nothing on failure, and the
 * other wraps it to throw `FormatException`, so both families of functions accept the same input.
 */
#include "foundation/parse.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/strings.h"
#include "foundation/value_exceptions.h"

namespace dl {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  // The plus stays when a minus follows; stripping it from "+-5" would leave "-5", which reads as
  // a number.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::optional<Number> number = TryParseNumber<Number>(text);
  // An infinity or a NaN counts as a failure; integers pass this test unchanged.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

template <class Number>
Number Parse(std::string_view text, std::string_view kind) {
  if (const auto number = TryParse<Number>(text)) return *number;
  // `TryParse` trims its own copy of the view, so the message quotes the text as it was given.
  throw FormatException(fmt::format("'{}' is not {}", text, kind));
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
  return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text) {
  return TryParse<std::int64_t>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
  return TryParse<double>(text);
}

int ParseInt(std::string_view text) {
  return Parse<int>(text, "a 32-bit integer");
}

std::int64_t ParseLong(std::string_view text) {
  return Parse<std::int64_t>(text, "a 64-bit integer");
}

double ParseDouble(std::string_view text) {
  return Parse<double>(text, "a number");
}

float ParseFloat(std::string_view text) {
  return Parse<float>(text, "a number");
}

}  // namespace dl
