/// Small conversions of text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace dl {
namespace ToolFunc {

inline constexpr int ErrorStringToInt = 0;
inline constexpr float ErrorStringToFloat = 0;

/// A text that is no such number is logged as an error and gives the constant above.
int StringToInt(std::string_view str);
float StringToFloat(std::string_view str);

/// The numbers between commas. Empty pieces are skipped; any other that is no int throws.
std::vector<int> ParseStringToInt(std::string_view param);

/// Two upper-case hexadecimal digits for each byte.
std::string get_utf8(std::string_view unicodeString);
/// Every byte but a letter or a digit becomes "%" and two lower-case hexadecimal digits.
std::string ToUrlEncode(std::string_view strCode);
/// Turns each backslash followed by "n" into a line break.
std::string ConvertStr(std::string_view desStr);

}  // namespace ToolFunc

namespace TimeExtension {

/// "[1, 2, 3]", or "null" for no list at all.
template <class T>
std::string ToStringArray(const std::vector<T>* arr) {
  return arr ? fmt::format("[{}]", fmt::join(*arr, ", ")) : "null";
}

}  // namespace TimeExtension
}  // namespace dl
