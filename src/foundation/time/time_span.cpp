#include "foundation/time/time_span.h"

#include <cmath>

#include "foundation/argument_exceptions.h"

namespace dl {
namespace {

/// Longer than the calendar, yet short enough that sums of spans cannot overflow.
constexpr double kLongestMillis = 922'337'203'685'477;

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : millis_(hours * kMillisPerHour + minutes * kMillisPerMinute + seconds * kMillisPerSecond) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  if (std::isnan(milliseconds) || std::abs(milliseconds) > kLongestMillis) {
    throw ArgumentOutOfRangeException("the time span is too long");
  }
  return TimeSpan(std::llround(milliseconds));
}

}  // namespace dl
