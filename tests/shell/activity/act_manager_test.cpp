/*
 * Checks how activities are sorted into running ones, mails and announcements, and when a reward
 * can be taken. Load sets the role's first day, hands over the configurations and calls resetAct,
 * in that order, since relative dates are worked out from that day.
 */
#include "shell/activity/act_manager.h"

#include <gmock/gmock.h>

#include "shell/login/login_info.h"
#include "shell/player/player_fixture.h"

namespace dl {
namespace {

class ActManagerTest : public test::PlayerFixture {
 protected:
  void Load(std::vector<ActData> configurations) {
    info.Role().time = ServerTime::ConvertToTimestamp({2026, 3, 2, 15});
    acts.initActData(NewActList(std::move(configurations)));
    acts.resetAct();
  }

  ActManager& acts = ActManager::Stuff();
};

TEST_F(ActManagerTest, SortsByCategoryAndDatesFromTheRolesFirstDayOnce) {
  // For "week", days 0 and 7 count from midnight of the role's first day, 2 March, and give 2 and
  // 9 March. The second resetAct must not shift these dates again.
  Load({{._id = "news", .cid = 1},
        {._id = "week", .cid = 8, .TType = 2, .STime = 0, .ETime = 7},
        {._id = "gift", .cid = 9, .name = "Hello", .item = "coins"},
        {._id = "other", .cid = 5}});
  acts.resetAct();

  ASSERT_EQ(acts.actLst.size(), 1u);
  EXPECT_EQ(acts.actLst[0].STime, Millis({2026, 3, 2}));
  EXPECT_EQ(acts.actLst[0].ETime, Millis({2026, 3, 9}));
  EXPECT_EQ(acts.actRemainDay("week"), 5);
  ASSERT_EQ(acts.actMailLst.size(), 1u);
  EXPECT_TRUE(acts.actMailLst[0].actMail);
  EXPECT_EQ(acts.actMailLst[0].attr, "coins");

  EXPECT_EQ(LoginInfo::Stuff().announcesLst->at(0)._id, "news");
  LoginInfo::Stuff().Clean();
  // Cleaning the login data empties this list as well, so the manager must not rely on it
  // afterwards.
  EXPECT_TRUE(acts.announceLst->empty());
}

TEST_F(ActManagerTest, ARewardNeedsARunningActivityAndAMetCondition) {
  info.Role().lv = 4;
  // Today is 4 March. The last condition's 7 is 5 + 2, the battles of 2 and 4 March; the 100 of 1
  // March came before the activity began.
  info.dailyManager.Init({{"20260301", {.time = 20260301, .battle = 100}},
                          {"20260302", {.time = 20260302, .battle = 5}},
                          {"20260304", {.time = 20260304, .battle = 2}}});
  const std::pair<ActItem, bool> conditions[] = {
      {{.dt = 1, .dk = "lv", .dc = 0, .val = 4}, true},
      {{.dt = 1, .dk = "lv", .dc = 0, .val = 5}, false},
      {{.dt = 10, .dk = "battle", .dc = 1, .val = 2}, true},
      {{.dt = 10, .dk = "battle", .dc = 1, .val = 1}, false},
      {{.dt = 1, .dk = "lv", .dc = 3}, false},
      {{.dt = 100, .dk = "battle", .dc = 2, .val = 7}, true},
  };
  for (const auto& [condition, met] : conditions) {
    Load({{._id = "week", .cid = 8, .TType = 2, .ETime = 7, .items = {{"1", condition}}}});
    EXPECT_EQ(acts.hasActCanReward(), met) << JsonMapper::ToJson(condition);
  }

  EXPECT_FALSE(acts.actFinished1("week"));
  // One second past the end, the activity is finished and its reward gone.
  SetServerDate({2026, 3, 9, 0, 0, 1});
  EXPECT_TRUE(acts.actFinished1("week"));
  EXPECT_FALSE(acts.actCanReward1("week"));
  EXPECT_TRUE(acts.actFinished1("unknown"));
}

}  // namespace
}  // namespace dl
