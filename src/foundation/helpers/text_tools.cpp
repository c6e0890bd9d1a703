/*
 * Converts between texts, numbers and escaped forms. The two single-number conversions log a bad
 * text and return a constant, whereas the list conversion lets the parser's exception through. The
 * encoders work byte by byte, so a character of several bytes yields several codes.
 */
#include "foundation/helpers/text_tools.h"

#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/strings.h"
#include "foundation/parse.h"

namespace dl::ToolFunc {
namespace {

void LogUnparsed(std::string_view str, std::string_view kind) {
  Log::Error(str.empty() ? "string is null" : fmt::format("string cant to {} {}", kind, str));
}

// Compares ASCII ranges, so the result does not depend on the locale.
bool IsLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

// The error constant is 0, so a caller cannot tell a bad text from "0" by the result.
int StringToInt(std::string_view str) {
  if (const auto number = TryParseInt(str)) return *number;
  LogUnparsed(str, "int");
  return ErrorStringToInt;
}

float StringToFloat(std::string_view str) {
  const auto number = TryParseDouble(str);
  // Parsed as a double first, so that a number beyond the range of a float is logged instead of
  // cast. NaN fails this comparison too.
  if (number && std::abs(*number) <= std::numeric_limits<float>::max())
    return static_cast<float>(*number);
  LogUnparsed(str, "float");
  return ErrorStringToFloat;
}

std::vector<int> ParseStringToInt(std::string_view param) {
  std::vector<int> numbers;
  for (const std::string_view piece : Split(param, ",")) {
    // "1,,2" gives 1 and 2.
    if (!piece.empty()) numbers.push_back(ParseInt(piece));
  }
  return numbers;
}

std::string get_utf8(std::string_view unicodeString) {
  std::string digits;
  // Without the cast to unsigned char, bytes above 127 could format as negative numbers.
  for (const char byte : unicodeString)
    digits += fmt::format("{:02X}", static_cast<unsigned char>(byte));
  return digits;
}

// "a b-c" becomes "a%20b%2dc".
std::string ToUrlEncode(std::string_view strCode) {
  std::string encoded;
  for (const char byte : strCode) {
    if (IsLetterOrDigit(byte)) {
      encoded += byte;
    } else {
      encoded += fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

std::string ConvertStr(std::string_view desStr) {
  return ReplaceAll(desStr, "\\n", "\n");
}

}  // namespace dl::ToolFunc
