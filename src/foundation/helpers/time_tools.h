/// The device's time as dates of the server's zone, UTC+8. The game itself goes by `ServerTime`,
/// which the player cannot set.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/time/date_time.h"

namespace dl::ToolFunc {

/// 1970-01-01 00:00:00 UTC.
inline DateTime Epoch0() {
  return DateTime::UnixEpoch();
}

DateTime timeNow();
/// From the device's own zone to the server's.
DateTime timeToUniversalTime(DateTime time);

DateTime unixTimeInMillisToDateTime(std::int64_t unixtimeInMillis);
DateTime unixTimeInSecToDateTime(std::int64_t sec);
std::int64_t dateTimeToUnixTimeInMillis(DateTime dateTime);

inline TimeSpan RemainSpanTime(DateTime targetDataTime, DateTime serverTime) {
  return targetDataTime - serverTime;
}

/// "3:04:05"; below zero, "00:00:00".
std::string FormatTimeSpan(TimeSpan span);
/// "04:05", whatever the hours; below zero, "00:00".
std::string FormatTimeSpanMin(TimeSpan span);
/// "9:05" for a timestamp after the midnight that began `serverTime`'s day; otherwise empty.
std::string FormatTimeSpecial(std::int64_t tme, DateTime serverTime);

// These forms have no wording in this game, and are always empty.

inline std::string FormatTimeSpecial2(std::int64_t /*tme*/, DateTime /*serverTime*/) {
  return {};
}
inline std::string FormatTimeSpanWord(TimeSpan /*span*/) {
  return {};
}
inline std::string FormatTime(DateTime /*time*/) {
  return {};
}

}  // namespace dl::ToolFunc
