/// Decimal text to numbers, the same in every locale. White space around the number and a leading
/// plus sign are allowed; anything else that is not part of it, or a number out of range, is not.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dl {

std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// These fail where the functions above give none.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);

}  // namespace dl
