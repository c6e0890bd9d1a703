/*
 * Shifts an instant by the zone's offset and floors it to a calendar date, or takes a date's
 * midnight and shifts it back to UTC. The public functions combine these two steps.
 */
#include "localserver/calendar.h"

#include <chrono>

namespace dl::server {
namespace {

using namespace std::chrono;

constexpr hours kZoneOffset{8};

sys_days DateOf(std::int64_t instant) {
  return floor<days>(sys_time<milliseconds>(milliseconds(instant)) + kZoneOffset);
}

std::int64_t MidnightOf(sys_days date) {
  return milliseconds(date.time_since_epoch() - kZoneOffset).count();
}

}  // namespace

int DayNumber(std::int64_t instant) {
  const year_month_day date(DateOf(instant));
  return static_cast<int>(date.year()) * 10000 +
         static_cast<int>(unsigned(date.month()) * 100 + unsigned(date.day()));
}

std::int64_t StartOfDay(std::int64_t instant) {
  return MidnightOf(DateOf(instant));
}

std::int64_t StartOfWeek(std::int64_t instant) {
  const sys_days date = DateOf(instant);
  // Subtracting weekdays wraps round to 0 to 6 days, so a Sunday goes back six days to its Monday.
  return MidnightOf(date - (weekday(date) - Monday));
}

std::int64_t InstantOfDay(int dayNumber) {
  return MidnightOf(year(dayNumber / 10000) / (dayNumber / 100 % 100) / (dayNumber % 100));
}

}  // namespace dl::server
