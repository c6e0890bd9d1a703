/*
 * Checks the clock that runs on from the time in the server's replies, and the calendar helpers
 * that read it. A test first feeds in a reply, then moves the engine clock or runs frames, and
 * compares what the server time has become. Time passes in two ways here: through the frame hook,
 * which drives the announcements on the event bus, and through direct updates of the process
 * manager. The expected dates hold in the server's own zone, not in the zone of the machine.
 */
#include "net/clock/server_time.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/frame.h"
#include "foundation/argument_exceptions.h"
#include "foundation/event_manager.h"
#include "foundation/process/process_manager.h"
#include "foundation/update_manager.h"
#include "net/clock/server_calendar.h"
#include "support/frames.h"

namespace dl {
namespace {

/// A reply that was sent at that time of the server's day, on Sunday 2026-03-08.
void ReplyAt(int hour, int minute, int second) {
  // The server's day is eight hours ahead of UTC, so its local times are counted from 08:00 on 1
  // January 1970. Midnight of 8 March there is 16:00 UTC on 7 March.
  const TimeSpan sinceEpoch = DateTime(2026, 3, 8, hour, minute, second) - DateTime(1970, 1, 1, 8);
  ServerTime::Instance().ProtocolInit(static_cast<double>(sinceEpoch.TotalMilliseconds()));
}

TEST(ServerTime, RunsOnFromTheLastReplyThatHadATime) {
  EXPECT_EQ(ServerTime::Now().Year(), 1);
  ServerTime& clock = ServerTime::Instance();
  clock.ProtocolInit(0);
  EXPECT_EQ(ServerTime::Now().ToString(), "01/01/1970 08:00:00");

  // This is 00:00 UTC on 4 March 2026 plus 123 ms, or 08:00 for the server. After 90 seconds
  // neither the zero nor the out-of-range reply may move the clock, so it reads 08:01:30.
  clock.ProtocolInit(1'772'582'400'123);
  EXPECT_EQ(ServerTime::Tickets(), 1'772'582'400'123);
  Clock::Advance(90);
  clock.ProtocolInit(0);
  EXPECT_THROW(clock.ProtocolInit(1e18), ArgumentOutOfRangeException);
  EXPECT_EQ(ServerTime::Now().ToString(), "03/04/2026 08:01:30");

  EXPECT_EQ(ServerTime::ConvertToTimestamp({1970, 1, 2, 8}), 86'400'000);
  EXPECT_EQ(ServerTime::FromMillSecond(std::numeric_limits<std::int64_t>::max()),
            DateTime::MaxValue());
}

TEST(ServerTime, CountsDownAndReadsTimesOfToday) {
  ReplyAt(0, 0, 0);
  EXPECT_EQ(ServerTime::Countdown(24), TimeSpan(24, 0, 0));
  ReplyAt(23, 59, 30);
  EXPECT_EQ(ServerTime::Countdown(24), TimeSpan(0, 0, 30));
  // 02:00 has already passed today, so the count runs to tomorrow's: 30 seconds to midnight plus
  // two hours.
  EXPECT_EQ(ServerTime::Countdown(2), TimeSpan(2, 0, 30));

  EXPECT_EQ(ServerTime::StringToDateTime("18:30"), DateTime(2026, 3, 8, 18, 30));
  EXPECT_EQ(ServerTime::StringToDateTime("7:05:09"), DateTime(2026, 3, 8, 7, 5, 9));
  for (const char* text : {"", "18", "18:x", "24:00", "1:2:3:4"}) {
    EXPECT_THROW(ServerTime::StringToDateTime(text), ArgumentException) << text;
  }
}

TEST(ServerTime, AnnouncesSecondsHoursAndMidnightButNotAJump) {
  Frame::Began().Add(UpdateManager::Update);
  std::string heard;
  EventManager& bus = EventManager::Instance();
  bus.AddListener<DateTime>("TIME_SECOND_UPDATE", [&](DateTime) { heard += 's'; });
  bus.AddListener<DateTime>("TIME_HOUR_UPDATE", [&](DateTime now) { heard += now.ToString("HH"); });
  bus.AddListener("SWITCH_DAY", [&] { heard += 'D'; });

  ReplyAt(12, 59, 58);
  test::RunSeconds(2.5);
  // The seconds 58, 59 and 00 give one "s" each, and the hour is announced after the second that
  // begins it.
  EXPECT_EQ(std::exchange(heard, ""), "sss13");
  ReplyAt(23, 59, 59);
  test::RunSeconds(2);
  // The reply moved the clock from 13 to 23 o'clock, yet no "23" is heard. The hour 00, reached by
  // running, is announced, and the change of day follows it.
  EXPECT_EQ(heard, "ss00D");
}

TEST(ServerTime, AsAProcessItNoticesANewDayOnce) {
  int days = 0;
  ServerTime::TimeUpdateByDay().Add([&](DateTime) { ++days; });
  ReplyAt(23, 59, 58);
  // Five steps lead from 23:59:58 to 00:00:03. Midnight is crossed once, and the later updates on
  // the new day must not count it again.
  for (int second = 0; second < 5; ++second) {
    Clock::Advance(1);
    ProcessManager::Instance().Update();
  }
  EXPECT_EQ(days, 1);
}

TEST(ServerCalendar, WindowsIncludeTheirEndsAndMayStayOpen) {
  using ServerCalendar::isNowValidTime;
  ReplyAt(9, 5, 7);
  const std::int64_t now = ServerTime::Tickets();
  const int second = static_cast<int>(now / 1000);
  // The argument type picks the unit: 64-bit values are milliseconds, int values are seconds and
  // strings are times of today. A zero or an empty string leaves that end of the window open.
  EXPECT_TRUE(isNowValidTime(now, now));
  EXPECT_TRUE(isNowValidTime(second, 0));
  EXPECT_TRUE(isNowValidTime("", "9:06"));
  EXPECT_FALSE(isNowValidTime(now + 1, now + 2));
  EXPECT_FALSE(isNowValidTime(0, second - 1));
  EXPECT_FALSE(isNowValidTime("9:06", ""));
}

TEST(ServerCalendar, CountsDaysInTheServersZone) {
  using namespace ServerCalendar;
  ReplyAt(1, 5, 7);
  const DateTime now = ServerTime::Now();
  // This is 23:05:07 on 7 March, the previous calendar day although just two hours back.
  // BeforeDaysBySecond counts it as 1 day, GetDiffDayBySecond as 0.
  const int twoHoursAgo = static_cast<int>(ServerTime::Tickets() / 1000) - 7200;
  EXPECT_EQ(GetLongDayIndex(now, true), 20260308);
  EXPECT_EQ(GetSecondIndex(now, false), 260308010507);
  EXPECT_EQ(GetNextDayZeroPoint(ServerTime::Tickets(), false), DateTime(2026, 3, 9));
  EXPECT_FALSE(IsTodayBySecond(twoHoursAgo, true));
  EXPECT_TRUE(IsYesTodayBySecond(twoHoursAgo, true));
  EXPECT_EQ(BeforeDaysBySecond(twoHoursAgo, true), 1);
  EXPECT_EQ(GetDiffDayBySecond(twoHoursAgo), 0);
  // 8 March 2026 is a Sunday, which is day 7 here, not 0. A string lists the accepted days, with
  // or without commas.
  EXPECT_TRUE(IsWeekday(7, true));
  EXPECT_TRUE(IsWeekday("6,7", true));
  EXPECT_FALSE(IsWeekday("12345", true));
}

}  // namespace
}  // namespace dl
