/// A date and a time of day as a wall clock shows them, in no particular zone. The years run from
/// 1 to 9999; whatever would leave them throws `ArgumentOutOfRangeException`.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "foundation/time/time_span.h"

namespace dl {

class DateTime {
 public:
  /// The empty date: the first moment of the year 1.
  constexpr DateTime() = default;
  /// Throws for a date or a time of day that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// 1970-01-01 00:00:00.
  static DateTime UnixEpoch();
  static DateTime MaxValue();

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  /// From 0 for Sunday to 6 for Saturday.
  int DayOfWeek() const;

  /// The midnight at which this day began.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const;

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  /// A day that the new month lacks becomes its last.
  DateTime AddMonths(int count) const;

  /// The format with "yyyy", "MM", "dd", "HH", "mm" and "ss" filled in.
  std::string ToString(std::string_view format = "MM/dd/yyyy HH:mm:ss") const;
  std::string ToShortDateString() const { return ToString("MM/dd/yyyy"); }

  auto operator<=>(const DateTime&) const = default;
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime earlier) const { return sinceYear1_ - earlier.sinceYear1_; }

 private:
  TimeSpan sinceYear1_;
};

}  // namespace dl
