#include "foundation/time/date_time.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "engine/strings.h"
#include "foundation/argument_exceptions.h"

namespace dl {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr TimeSpan SinceYear1(chrono::sys_days day) {
  return TimeSpan((day - kFirstDay).count() * TimeSpan::kMillisPerDay);
}

constexpr TimeSpan kCalendarLength = SinceYear1(chrono::year(kLastYear + 1) / 1 / 1);

chrono::year_month_day DayAt(TimeSpan sinceYear1) {
  return kFirstDay + chrono::days(sinceYear1.Days());
}

int DaysInMonth(int year, int month) {
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

bool IsWithin(int value, int first, int last) {
  return value >= first && value <= last;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const bool dateExists = IsWithin(year, 1, kLastYear) && IsWithin(month, 1, 12) &&
                          IsWithin(day, 1, DaysInMonth(year, month));
  const bool timeExists =
      IsWithin(hour, 0, 23) && IsWithin(minute, 0, 59) && IsWithin(second, 0, 59);
  if (!dateExists || !timeExists) {
    throw ArgumentOutOfRangeException(
        fmt::format("there is no date {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour,
                    minute, second));
  }
  sinceYear1_ = SinceYear1(chrono::year(year) / month / day) + TimeSpan(hour, minute, second);
}

DateTime DateTime::UnixEpoch() {
  return {1970, 1, 1};
}

DateTime DateTime::MaxValue() {
  return DateTime() + (kCalendarLength - TimeSpan(1));
}

int DateTime::Year() const {
  return int{DayAt(sinceYear1_).year()};
}

int DateTime::Month() const {
  return static_cast<int>(unsigned{DayAt(sinceYear1_).month()});
}

int DateTime::Day() const {
  return static_cast<int>(unsigned{DayAt(sinceYear1_).day()});
}

int DateTime::DayOfWeek() const {
  return static_cast<int>(chrono::weekday(DayAt(sinceYear1_)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
  return TimeSpan(sinceYear1_.TotalMilliseconds() % TimeSpan::kMillisPerDay);
}

DateTime DateTime::AddMonths(int count) const {
  const std::int64_t months = std::int64_t{count} + Year() * 12 + Month() - 1;
  const DateTime first(static_cast<int>(months / 12), static_cast<int>(months % 12) + 1, 1);
  const int day = std::min(Day(), DaysInMonth(first.Year(), first.Month()));
  return first.AddDays(day - 1) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view format) const {
  const std::pair<std::string_view, int> fields[] = {
      {"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
      {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()},
  };
  std::string text(format);
  for (const auto& [pattern, value] : fields) {
    text = ReplaceAll(text, pattern, fmt::format("{:0{}}", value, pattern.size()));
  }
  return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
  if (span < -sinceYear1_ || span >= kCalendarLength - sinceYear1_) {
    throw ArgumentOutOfRangeException("the date lies outside the calendar");
  }
  DateTime sum;
  sum.sinceYear1_ = sinceYear1_ + span;
  return sum;
}

}  // namespace dl
