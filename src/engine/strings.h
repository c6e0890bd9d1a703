/// The few operations on text that the standard library lacks.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

/// The pieces between the separators, empty ones included; they point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

/// The runs of characters between white space; they point into `text`.
std::vector<std::string_view> Words(std::string_view text);

/// Without white space at either end.
std::string_view Trim(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The number that the whole text spells in decimal, if it does and the number fits.
template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace dl
