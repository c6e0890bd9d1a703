/*
 * Checks dates, the texts of countdowns, and the conversion between time zones. Expected texts are
 * written out in full, so a change in padding, separators or rounding shows up. The last test sets
 * the zone of the process, and its dates build on the moment that `timeNow` gives.
 */
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "foundation/argument_exceptions.h"
#include "foundation/helpers/time_tools.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_extension.h"

namespace dl {
namespace {

TEST(DateTime, FollowsTheCalendar) {
  const DateTime date(2024, 1, 31, 9, 5, 7);
  EXPECT_EQ(date.ToString(), "01/31/2024 09:05:07");
  EXPECT_EQ(date.Date().ToString("yyyy-MM-dd HH:mm"), "2024-01-31 00:00");
  // Days count from Sunday as 0, and this is a Wednesday.
  EXPECT_EQ(date.DayOfWeek(), 3);
  // A day that the month lacks becomes its last: the 31st turns into 29 February, or 30 November
  // two months back.
  EXPECT_EQ(date.AddMonths(1).ToString(), "02/29/2024 09:05:07");
  EXPECT_EQ(date.AddMonths(-2).ToShortDateString(), "11/30/2023");
  // 0.75 days are 18 hours: 09:05 + 18:00 = 27:05, which is 03:05 on the next day.
  EXPECT_EQ(date.AddDays(0.75).ToString(), "02/01/2024 03:05:07");
  EXPECT_EQ((date - DateTime::UnixEpoch()).TotalMilliseconds(), 1'706'691'907'000);
  EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
}

TEST(DateTime, RefusesWhatTheCalendarLacks) {
  EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(0, 0, 0), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(2023, 1, 1, 24), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime().AddSeconds(-1), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime().AddDays(1e300), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::MaxValue().AddMonths(1), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::UnixEpoch() + TimeSpan(std::numeric_limits<std::int64_t>::max()),
               ArgumentOutOfRangeException);
}

TEST(Countdowns, ReadAsThePagesShowThem) {
  using namespace TimeExtension;
  // `text` belongs to the span and `belowZero` to its negative, which each format shows as zero.
  // Parts of a second are cut and not rounded: 5999 milliseconds read as 5 seconds. `ToString`
  // changes to days only above 24 hours, so exactly 24 still reads 24:00:00.
  const struct {
    std::string (*format)(TimeSpan);
    TimeSpan span;
    const char* text;
    const char* belowZero;
  } cases[] = {
      {ToStringDay, {51, 4, 5}, "2D 03:04:05", "0.00:00:00"},
      {ToStringDay, TimeSpan(5999), "0D 00:00:05", "0.00:00:00"},
      {ToStringHour, {100, 0, 0}, "100:00:00", "00:00:00"},
      {ToStringMinute, {1, 15, 30}, "75:30", "00:00"},
      {ToString, {1, 0, 0}, "60:00", "00:00"},
      {ToString, {24, 0, 0}, "24:00:00", "00:00"},
      {ToString, {24, 0, 1}, "1D 00:00:01", "00:00"},
      {ToStringWithoutS, {0, 7, 59}, "07", "00"},
      {ToStringWithoutS, {1, 0, 1}, "01:00", "00"},
      {ToStringWithoutS, {51, 4, 5}, "2.03:04", "00"},
      {ToolFunc::FormatTimeSpan, {3, 4, 5}, "3:04:05", "00:00:00"},
      {ToolFunc::FormatTimeSpanMin, {3, 4, 5}, "04:05", "00:00"},
  };
  for (const auto& [format, span, text, belowZero] : cases) {
    EXPECT_EQ(format(span), text);
    EXPECT_EQ(format(-span), belowZero);
  }
}

TEST(TimeTools, GiveDatesOfTheServersZone) {
  const DateTime now = ToolFunc::timeNow();
  EXPECT_EQ(now.ToString(), "03/04/2026 12:00:00");

  setenv("TZ", "IST-5:30", 1);
  // TZ counts west as positive, so this zone is 5:30 ahead of UTC. 09:30 there is 04:00 UTC, and
  // the result, 12:00, is a date eight hours ahead of UTC.
  EXPECT_EQ(ToolFunc::timeToUniversalTime({2026, 3, 4, 9, 30}), now);

  const std::int64_t morning = ToolFunc::dateTimeToUnixTimeInMillis({2026, 3, 4, 9, 5});
  EXPECT_EQ(ToolFunc::FormatTimeSpecial(morning, now), "9:05");
  EXPECT_EQ(ToolFunc::FormatTimeSpecial(morning, now.AddDays(1)), "");
}

}  // namespace
}  // namespace dl
