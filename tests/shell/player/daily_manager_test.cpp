/*
 * Checks the daily records: today's is held apart from the filed ones, sums run over both, and the
 * advert quota is read from today's. LoadBattles builds records keyed by their date, and the
 * fixture's today is 4 March 2026.
 */
#include "shell/player/daily_manager.h"

#include <gmock/gmock.h>

#include "shell/player/player_fixture.h"

namespace dl {
namespace {

class DailyManagerTest : public test::PlayerFixture {
 protected:
  void LoadBattles(std::initializer_list<std::pair<int, int>> battlesByDay) {
    DailyManager::Records records;
    for (const auto& [day, count] : battlesByDay) {
      records[std::to_string(day)] = {.time = day, .battle = count};
    }
    days.Init(records);
  }

  DailyManager& days = info.dailyManager;
};

TEST_F(DailyManagerTest, HoldsTodayApartAndFilesItAtMidnight) {
  LoadBattles({{20260303, 1}, {20260304, 2}});
  EXPECT_EQ(days.Today()->battle, 2);
  EXPECT_NE(days.GetRecord(20260303), nullptr);
  EXPECT_EQ(days.GetRecord(20260304), nullptr);

  // Once the date has moved on, the next change opens a record for the new day, with one login,
  // and files the old one.
  SetServerDate({2026, 3, 5});
  Apply(R"([{"b":3,"t":"add","k":"battle","v":5}])");
  EXPECT_EQ(days.Today()->time, 20260305);
  EXPECT_EQ(days.Today()->login, 1);
  EXPECT_EQ(days.Today()->battle, 5);
  EXPECT_EQ(days.GetDaily({2026, 3, 4}).battle, 2);
}

TEST_F(DailyManagerTest, SumsOverDaysAndWeeksWithTodayIncluded) {
  // 2 March is a Monday, so this week gives 8 + 16 = 24 and last week 2 + 4 = 6. Since 1 March it
  // is 4 + 8 + 16 = 28; the 32 lie in the future.
  LoadBattles(
      {{20260222, 1}, {20260223, 2}, {20260301, 4}, {20260302, 8}, {20260304, 16}, {20260309, 32}});
  EXPECT_EQ(days.SumSince({2026, 3, 1}, "battle"), 28);
  EXPECT_EQ(days.SumSince({2026, 3, 4}, "battle"), 16);
  EXPECT_EQ(days.SumSince({2026, 3, 5}, "battle"), 0);
  EXPECT_EQ(days.GetWeekRecordValue("battle"), 24);
  EXPECT_EQ(days.GetLastWeekRecordValue("battle"), 6);
  EXPECT_THROW(days.SumSince({2026, 3, 1}, "uid"), Exception);

  SetServerDate({2026, 3, 5});
  EXPECT_EQ(days.SumSince({2026, 3, 1}, "battle"), 28);
}

TEST_F(DailyManagerTest, AdsComeInTurnsWithAWaitBetween) {
  EXPECT_EQ(ADTIme::remainTimes(), 5);
  const std::int64_t justNow = ServerTime::Tickets() - 1000;
  const std::int64_t anHourAgo = ServerTime::Tickets() - TimeSpan::kMillisPerHour;
  // Adverts come in turns of five: after 7, three of the second turn are left. After 5 none are
  // left until a wait has passed, and after 30 none even then.
  const std::pair<ADTIme, int> quotasAndAdsLeft[] = {
      {{justNow, 0}, 5},    {{justNow, 7}, 3},   {{justNow, 5}, 0},
      {{justNow, 5, 2}, 5}, {{anHourAgo, 5}, 5}, {{anHourAgo, 30}, 0},
  };
  for (const auto& [quota, left] : quotasAndAdsLeft) {
    days.Today()->adTime = quota;
    EXPECT_EQ(ADTIme::remainTimes(), left) << JsonMapper::ToJson(quota);
  }
}

}  // namespace
}  // namespace dl
