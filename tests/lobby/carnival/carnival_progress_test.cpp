/*
 * Checks the carnival's rules on days, task progress, claims and point boxes against real task
 * rows. Each test sets the role, the daily records or the server date, then asks the `Carnival`
 * functions, which read that shared player state. The claims all live in one record, keyed by task
 * or box id.
 */
#include "lobby/carnival/carnival_progress.h"

#include "data/tables/static_data.h"
#include "shell/player/player_fixture.h"

namespace dl {
namespace {

using Carnival::TaskState;

class CarnivalTest : public test::PlayerFixture {
 protected:
  // Created at 23:00 on 2 March, so day 1 lasts a single hour and a day counted as 24 hours would
  // show up as wrong.
  CarnivalTest() { role.time = ServerTime::ConvertToTimestamp({2026, 3, 2, 23}); }

  void SetRecord(OrderedMap<std::string, int> entries) {
    info.actRecordManager.Init({{"carnival", {.id = "carnival", .val = std::move(entries)}}});
  }

  RoleData& role = info.Role();
  const Table<CarnivalTaskRow>& tasks = StaticData::Stuff().CarnivalTaskTable();
};

TEST_F(CarnivalTest, DaysTurnAtMidnightAndStopAtSeven) {
  const std::pair<DateTime, int> datesAndDays[] = {
      {{2026, 3, 1, 23}, 0}, {{2026, 3, 2, 23, 59}, 1}, {{2026, 3, 3, 0, 30}, 2},
      {{2026, 3, 8, 1}, 7},  {{2027, 1, 1}, 7},
  };
  for (const auto& [date, day] : datesAndDays) {
    SetServerDate(date);
    EXPECT_EQ(Carnival::CurrentDay(), day) << date.ToString();
  }
}

TEST_F(CarnivalTest, ProgressComesFromTheRoleTodayOrEveryDaySinceCreation) {
  role.tw = 3;
  role.ws = {4, 5, 6};
  info.dailyManager.Init({{"20260301", {.time = 20260301, .battle = 100}},
                          {"20260302", {.time = 20260302, .battle = 10}},
                          {"20260304", {.time = 20260304, .battle = 2}}});
  // The fixture's today is 4 March. Target 10 reads that day alone, which gives 2, and target 100
  // adds the days since creation, 10 + 2 = 12, without the 100 from the day before the role
  // existed. An index past the end of `ws` gives 0, as does target 2 with a role field.
  const struct {
    int tar;
    const char* key;
    int progress;
  } cases[] = {{1, "tw", 3},      {1, "ws.2", 6},      {1, "ws.3", 0},
               {10, "battle", 2}, {100, "battle", 12}, {2, "tw", 0}};
  for (const auto& [tar, key, progress] : cases)
    EXPECT_EQ(Carnival::Progress({.tar = tar, .key = key}), progress) << tar << " " << key;
}

TEST_F(CarnivalTest, OnlyAFinishedUnclaimedTaskOfAnOpenDayCanBeClaimed) {
  SetServerDate({2026, 3, 2, 23, 30});
  role.lv = 3;  // Finishes a task of day 2.
  EXPECT_TRUE(Carnival::HasClaimableTask());

  // With the task of day 1 claimed, the finished one of day 2 stays out of reach until midnight.
  SetRecord({{"1101", 1}});
  EXPECT_FALSE(Carnival::HasClaimableTask());

  SetServerDate({2026, 3, 3, 0, 30});
  EXPECT_TRUE(Carnival::HasClaimableTask());
  // Asked about day 1 alone, the open task of day 2 does not count.
  EXPECT_FALSE(Carnival::HasClaimableTask(1));
}

TEST_F(CarnivalTest, ADailyTaskStaysClaimedWhenItsCountStartsAgain) {
  EXPECT_EQ(Carnival::StateOf(tasks[1201]), TaskState::Unfinished);
  // The claim outweighs the progress, which is still short of the target.
  SetRecord({{"1201", 1}});
  EXPECT_EQ(Carnival::StateOf(tasks[1201]), TaskState::Claimed);
}

TEST_F(CarnivalTest, BoxesAreClaimedInTurnByPointsAndDoNotCountAsTasks) {
  EXPECT_EQ(Carnival::ClaimableBox(), nullptr);
  // Key "0" holds the points. With 14 of them both boxes 5 and 14 are reached, and the lower one
  // is offered first.
  SetRecord({{"0", 14}, {"1101", 1}});
  EXPECT_EQ(Carnival::ClaimableBox()->id, 5);
  SetRecord({{"0", 14}, {"1101", 1}, {"5", 1}});
  EXPECT_EQ(Carnival::ClaimableBox()->id, 14);
  SetRecord({{"0", 14}, {"1101", 1}, {"5", 1}, {"14", 1}});
  EXPECT_EQ(Carnival::ClaimableBox(), nullptr);
  // Only entry 1101 adds to the score; the points and the two claimed boxes do not.
  EXPECT_EQ(Carnival::Score(), 1);
}

TEST(CarnivalBar, LeapsOverEachBox) {
  const CarnivalStepRow boxes[] = {{.id = 4}, {.id = 8}, {.id = 18}};
  // Halfway from box 4 to box 8 the bar has gained 0.11. At that pace it would come to 0.58, and
  // reaching the box adds the other 0.10, which makes 0.68.
  const std::pair<int, float> scoresAndFills[] = {{0, 0},     {2, 0.13f},  {4, 0.36f}, {6, 0.47f},
                                                  {8, 0.68f}, {13, 0.79f}, {18, 1},    {28, 1}};
  for (const auto& [score, fill] : scoresAndFills)
    EXPECT_NEAR(Carnival::BarFill(score, boxes), fill, 1e-6) << score;
}

}  // namespace
}  // namespace dl
