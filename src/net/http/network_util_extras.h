/// Time stamps, encodings and digests for talking to servers. The game's own requests need none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "data/json/json_mapper.h"
#include "foundation/time/date_time.h"

namespace dl::NetworkUtil {

enum class TextEncoding { Utf8, Utf16LittleEndian };

JsonMapper& SubJasonMapper();

inline DateTime UnixTimestamp() {
  return DateTime::UnixEpoch();
}

/// Whole seconds since 1970-01-01 UTC. The dates are in the device's zone.
std::int64_t GenerateTimestamp();
std::int64_t GenerateTimestamp(DateTime date);
DateTime ConvertFromTimestamp(std::int64_t seconds);

std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

/// In lower-case hexadecimal; empty for the empty text.
std::string MD5(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);

/// No separator goes in front of a value while the result is still empty. None counts as empty.
template <class Values>
std::string Join(std::string_view separator, const Values& values) {
  std::string joined;
  for (const auto& value : values) {
    if (!joined.empty()) joined += separator;
    if constexpr (requires { value.has_value(); }) {
      if (value) joined += fmt::format("{}", *value);
    } else {
      joined += fmt::format("{}", value);
    }
  }
  return joined;
}

}  // namespace dl::NetworkUtil
