/*
 * Converts between instants and the device's local dates, and wraps the URL and digest helpers of
 * the platform. MD5 first passes its text through Encoded, which settles the bytes that are
 * digested.
 */
#include "net/http/network_util_extras.h"

#include <ctime>

#include "engine/clock.h"
#include "engine/utf8.h"
#include "platform/crypto.h"
#include "platform/url.h"

namespace dl::NetworkUtil {
namespace {

std::string Encoded(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return std::string(text);
  std::string bytes;
  for (const char16_t unit : Utf8::ToUtf16(text)) {
    // The low byte goes first, so "A", 0x0041, becomes the bytes 41 00.
    bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  }
  return bytes;
}

}  // namespace

JsonMapper& SubJasonMapper() {
  static JsonMapper mapper;
  return mapper;
}

std::int64_t GenerateTimestamp() {
  return Clock::UnixMillis() / TimeSpan::kMillisPerSecond;
}

std::int64_t GenerateTimestamp(DateTime date) {
  // std::tm counts months from 0 and years from 1900, so March 2024 goes in as 2 and 124. The -1
  // leaves it to mktime to work out whether daylight saving applies.
  std::tm local{.tm_sec = date.Second(),
                .tm_min = date.Minute(),
                .tm_hour = date.Hour(),
                .tm_mday = date.Day(),
                .tm_mon = date.Month() - 1,
                .tm_year = date.Year() - 1900,
                .tm_isdst = -1};
  return std::mktime(&local);
}

DateTime ConvertFromTimestamp(std::int64_t seconds) {
  const DateTime utc = UnixTimestamp().AddSeconds(static_cast<double>(seconds));
  const std::time_t instant = seconds;
  std::tm local{};
  localtime_r(&instant, &local);
  // The offset is the one in force at that instant, in seconds east of UTC: two hours ahead adds
  // 7200.
  return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

std::string UrlEncode(std::string_view text) {
  return Url::Encode(text);
}

std::string UrlDecode(std::string_view text) {
  return Url::Decode(text);
}

std::string MD5(std::string_view text, TextEncoding encoding) {
  return text.empty() ? "" : Crypto::Hex(Crypto::Md5(Encoded(text, encoding)));
}

}  // namespace dl::NetworkUtil
