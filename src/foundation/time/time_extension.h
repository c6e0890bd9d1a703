/// The texts of countdowns. A span below zero reads as zero.
#pragma once

#include <string>

#include "foundation/time/time_span.h"

namespace dl::TimeExtension {

/// "2D 03:04:05"; below zero, "0.00:00:00".
std::string ToStringDay(TimeSpan span);
/// "100:04:05"
std::string ToStringHour(TimeSpan span);
/// "75:30"
std::string ToStringMinute(TimeSpan span);
/// By days above one day, by hours above one hour, and by minutes otherwise.
std::string ToString(TimeSpan span);

/// The same without the seconds: "2.03:04", "100:04" and "75".
std::string ToStringDayWithoutS(TimeSpan span);
std::string ToStringHourWithoutS(TimeSpan span);
std::string ToStringMinuteWithoutS(TimeSpan span);
std::string ToStringWithoutS(TimeSpan span);

}  // namespace dl::TimeExtension
