/// Dates in the server's zone, UTC+8. An instant is milliseconds since 1970-01-01 UTC, and a day
/// number is a date written as yyyymmdd.
#pragma once

#include <cstdint>

namespace dl::server {

constexpr std::int64_t kDayMillis = 86'400'000;
constexpr std::int64_t kWeekMillis = 7 * kDayMillis;

int DayNumber(std::int64_t instant);

/// The midnight with which the instant's day begins.
std::int64_t StartOfDay(std::int64_t instant);

/// The midnight with which the instant's week begins, on a Monday.
std::int64_t StartOfWeek(std::int64_t instant);

/// The midnight with which the numbered day begins.
std::int64_t InstantOfDay(int dayNumber);

}  // namespace dl::server
