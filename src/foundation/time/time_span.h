/// A length of time, to the millisecond. It may be negative.
#pragma once

#include <compare>
#include <cstdint>

namespace dl {

class TimeSpan {
 public:
  static constexpr std::int64_t kMillisPerSecond = 1000;
  static constexpr std::int64_t kMillisPerMinute = 60 * kMillisPerSecond;
  static constexpr std::int64_t kMillisPerHour = 60 * kMillisPerMinute;
  static constexpr std::int64_t kMillisPerDay = 24 * kMillisPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t millis) : millis_(millis) {}
  TimeSpan(int hours, int minutes, int seconds);

  /// These round to the millisecond, and throw for a length beyond some 29,000 years.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds) {
    return FromMilliseconds(seconds * kMillisPerSecond);
  }
  static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * kMillisPerHour); }
  static TimeSpan FromDays(double days) { return FromMilliseconds(days * kMillisPerDay); }

  /// The whole span in one unit.
  constexpr std::int64_t TotalMilliseconds() const { return millis_; }
  double TotalSeconds() const { return static_cast<double>(millis_) / kMillisPerSecond; }
  double TotalMinutes() const { return static_cast<double>(millis_) / kMillisPerMinute; }
  double TotalHours() const { return static_cast<double>(millis_) / kMillisPerHour; }
  double TotalDays() const { return static_cast<double>(millis_) / kMillisPerDay; }

  /// The components, each cut towards zero: 26 hours are 1 day and 2 hours.
  int Days() const { return static_cast<int>(millis_ / kMillisPerDay); }
  int Hours() const { return static_cast<int>(millis_ / kMillisPerHour % 24); }
  int Minutes() const { return static_cast<int>(millis_ / kMillisPerMinute % 60); }
  int Seconds() const { return static_cast<int>(millis_ / kMillisPerSecond % 60); }

  auto operator<=>(const TimeSpan&) const = default;
  TimeSpan operator-() const { return TimeSpan(-millis_); }
  TimeSpan operator+(TimeSpan other) const { return TimeSpan(millis_ + other.millis_); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(millis_ - other.millis_); }

 private:
  std::int64_t millis_ = 0;
};

}  // namespace dl
