/*
 * Reads attribute texts into typed values, one overload for each type. Those made of several
 * numbers split the text first, then check the count and assign. A text that fails a check here
 * ends in `ThrowBadValue`, which quotes it beside what was expected.
 */
#include "engine/templates/values.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/templates/theme.h"

namespace dl {
namespace {

template <class Number>
Number ReadNumber(std::string_view text) {
  const auto number = TryParseNumber<Number>(text);
  if (!number) ThrowBadValue(text, "a number");
  return *number;
}

std::vector<float> ReadNumbers(std::string_view text) {
  std::vector<float> numbers;
  // This picks the vector template of the header, which reads word by word, so an error quotes the
  // one bad word and not the whole text.
  ParseValue(text, numbers);
  return numbers;
}

}  // namespace

void ParseValue(std::string_view text, std::string& value) {
  value = text;
}

void ParseValue(std::string_view text, bool& value) {
  if (text != "true" && text != "false") ThrowBadValue(text, "true or false");
  value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
  value = ReadNumber<int>(text);
}

void ParseValue(std::string_view text, float& value) {
  value = ReadNumber<float>(text);
}

void ParseValue(std::string_view text, Vec2& value) {
  const auto numbers = ReadNumbers(text);
  if (numbers.empty() || numbers.size() > 2) ThrowBadValue(text, "one or two numbers");
  // With one number, front and back are the same element: "5" gives {5, 5}.
  value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Insets& value) {
  const auto numbers = ReadNumbers(text);
  const std::size_t count = numbers.size();
  // This must come before the `%` below, which would divide by zero for an empty text.
  if (count != 1 && count != 2 && count != 4) ThrowBadValue(text, "one, two or four numbers");
  // The remainder repeats short lists: "10 20" reads the indices 0, 1, 0, 1 and gives left 10, top
  // 20, right 10, bottom 20. One number serves all four sides.
  value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ParseValue(std::string_view text, Rect& value) {
  const auto numbers = ReadNumbers(text);
  if (numbers.size() != 4) ThrowBadValue(text, "four numbers");
  value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void ParseValue(std::string_view text, Color& value) {
  const std::size_t slash = text.find('/');
  const std::string_view name = text.substr(0, slash);
  const auto color =
      name.starts_with('#') ? Color::FromHex(name.substr(1)) : Theme::FindColor(name);
  if (!color) ThrowBadValue(text, "a colour");
  value = *color;
  // "#FF0000/40" gives red with an alpha of 0.4. It replaces an alpha that the colour already had.
  if (slash != std::string_view::npos) value.a = ReadNumber<float>(text.substr(slash + 1)) / 100;
}

void ParseValue(std::string_view text, Template& value) {
  value = Template::Load(text);
  if (!value) ThrowBadValue(text, "the path of a template");
}

bool SpellsEnumerator(std::string_view text, std::string_view enumerator) {
  // `std::tolower` is undefined for negative values, hence the unsigned parameter. "top-left"
  // loses its hyphen and then equals "TopLeft" letter by letter.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(ReplaceAll(text, "-", ""), enumerator, {}, lower, lower);
}

void ThrowBadValue(std::string_view text, std::string_view expected) {
  throw Exception(fmt::format("\"{}\" is not {}", text, expected));
}

}  // namespace dl
