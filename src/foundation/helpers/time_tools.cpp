/*
 * Converts between Unix time and DateTime values that carry the server's clock, and formats times
 * for display. The conversions in both directions go through one shifted epoch, so they undo each
 * other.
 */
#include "foundation/helpers/time_tools.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/clock.h"

namespace dl::ToolFunc {
namespace {

// Unix time 0 therefore reads as 08:00, and the reverse conversion must subtract the same epoch.
DateTime EpochInServerZone() {
  return Epoch0().AddHours(8);
}

}  // namespace

DateTime timeNow() {
  return unixTimeInMillisToDateTime(Clock::UnixMillis());
}

// Reads the given time as the device's local time and returns the same moment on the server's
// clock. The -1 for tm_isdst lets mktime work out daylight saving.
DateTime timeToUniversalTime(DateTime time) {
  std::tm local{.tm_sec = time.Second(),
                .tm_min = time.Minute(),
                .tm_hour = time.Hour(),
                .tm_mday = time.Day(),
                .tm_mon = time.Month() - 1,
                .tm_year = time.Year() - 1900,
                .tm_isdst = -1};
  // mktime knows whole seconds only, so the milliseconds are set aside and added back.
  const TimeSpan fraction(time.TimeOfDay().TotalMilliseconds() % TimeSpan::kMillisPerSecond);
  return unixTimeInSecToDateTime(std::mktime(&local)) + fraction;
}

DateTime unixTimeInMillisToDateTime(std::int64_t unixtimeInMillis) {
  return EpochInServerZone() + TimeSpan(unixtimeInMillis);
}

DateTime unixTimeInSecToDateTime(std::int64_t sec) {
  return EpochInServerZone().AddSeconds(static_cast<double>(sec));
}

std::int64_t dateTimeToUnixTimeInMillis(DateTime dateTime) {
  return (dateTime - EpochInServerZone()).TotalMilliseconds();
}

std::string FormatTimeSpan(TimeSpan span) {
  if (span < TimeSpan()) return "00:00:00";
  // Hours are neither padded nor wrapped into days: 26 h 5 min 7 s gives "26:05:07".
  return fmt::format("{}:{}", span.TotalMilliseconds() / TimeSpan::kMillisPerHour,
                     FormatTimeSpanMin(span));
}

std::string FormatTimeSpanMin(TimeSpan span) {
  if (span < TimeSpan()) return "00:00";
  // Whole hours are left out: 1 h 2 min 3 s gives "02:03".
  return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string FormatTimeSpecial(std::int64_t tme, DateTime serverTime) {
  const DateTime time = unixTimeInMillisToDateTime(tme);
  // Times up to the start of the server's day give an empty text; 9:05 on that day gives "9:05".
  return time > serverTime.Date() ? fmt::format("{}:{:02}", time.Hour(), time.Minute()) : "";
}

}  // namespace dl::ToolFunc
