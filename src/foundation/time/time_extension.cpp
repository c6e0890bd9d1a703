#include "foundation/time/time_extension.h"

#include <fmt/core.h>

namespace dl::TimeExtension {
namespace {

constexpr TimeSpan kZero;
constexpr TimeSpan kHour(TimeSpan::kMillisPerHour);
constexpr TimeSpan kDay(TimeSpan::kMillisPerDay);

}  // namespace

std::string ToStringDay(TimeSpan span) {
  if (span < kZero) return "0.00:00:00";
  return fmt::format("{}D {:02}:{:02}:{:02}", span.Days(), span.Hours(), span.Minutes(),
                     span.Seconds());
}

std::string ToStringHour(TimeSpan span) {
  if (span < kZero) return "00:00:00";
  return fmt::format("{}:{:02}", ToStringHourWithoutS(span), span.Seconds());
}

std::string ToStringMinute(TimeSpan span) {
  if (span < kZero) return "00:00";
  return fmt::format("{}:{:02}", ToStringMinuteWithoutS(span), span.Seconds());
}

std::string ToString(TimeSpan span) {
  if (span > kDay) return ToStringDay(span);
  return span > kHour ? ToStringHour(span) : ToStringMinute(span);
}

std::string ToStringDayWithoutS(TimeSpan span) {
  if (span < kZero) return "0.00:00";
  return fmt::format("{}.{:02}:{:02}", span.Days(), span.Hours(), span.Minutes());
}

std::string ToStringHourWithoutS(TimeSpan span) {
  if (span < kZero) return "00:00";
  return fmt::format("{:02}:{:02}", span.TotalMilliseconds() / TimeSpan::kMillisPerHour,
                     span.Minutes());
}

std::string ToStringMinuteWithoutS(TimeSpan span) {
  if (span < kZero) return "00";
  return fmt::format("{:02}", span.TotalMilliseconds() / TimeSpan::kMillisPerMinute);
}

std::string ToStringWithoutS(TimeSpan span) {
  if (span > kDay) return ToStringDayWithoutS(span);
  return span > kHour ? ToStringHourWithoutS(span) : ToStringMinuteWithoutS(span);
}

}  // namespace dl::TimeExtension
