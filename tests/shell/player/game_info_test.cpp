/*
 * Sends lists of server changes through Apply and checks the records they reach. The number in "b"
 * picks the target: 1 the role, 2 the items, 3 the daily record and 4 the activity records.
 * Changes run in list order, and dataUpdated fires once after a whole list, not for an empty or a
 * failed one.
 */
#include "shell/player/game_info.h"

#include <gmock/gmock.h>

#include "shell/player/player_fixture.h"
#include "support/failure.h"

namespace dl {
namespace {

using GameInfoTest = test::PlayerFixture;
using test::FailureOf;

TEST_F(GameInfoTest, AppliesAListInOrderAndAnnouncesItOnce) {
  int announced = 0;
  info.dataUpdated.Add([&] { ++announced; });
  Apply("[]");
  EXPECT_EQ(announced, 0);

  // The level goes 5, 8, 7. The null at the end is skipped, so the battles stay at 2.
  Apply(R"([{"b":1,"t":"set","k":"lv","v":5}, {"b":1,"t":"add","k":"lv","v":3},
            {"b":1,"t":"sub","k":"lv","v":1}, {"b":1,"t":"set","k":"union","v":4},
            {"b":1,"t":"set","k":"address.phone","v":"123"},
            {"b":3,"t":"add","k":"battle","v":2}, {"b":3,"t":"set","k":"battle","v":null}])");
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(info.Role().lv, 7);
  EXPECT_EQ(info.Role().union_, 4);
  EXPECT_EQ(info.Role().address.value().phone, "123");
  EXPECT_EQ(info.dailyManager.Today()->battle, 2);
}

TEST_F(GameInfoTest, AFailingChangeStopsTheListAndKeepsTheEarlierOnes) {
  info.dataUpdated.Add([] { ADD_FAILURE(); });
  // The unknown "mul" stops the list: exp keeps the 1 already set, the 3 is never applied, and
  // listeners are not told.
  EXPECT_EQ(FailureOf([&] {
              Apply(R"([{"b":1,"t":"set","k":"exp","v":1}, {"b":1,"t":"mul","k":"exp","v":2},
                        {"b":1,"t":"set","k":"exp","v":3}])");
            }),
            "Unkown cache type: mul");
  EXPECT_EQ(info.Role().exp, 1);
  EXPECT_EQ(FailureOf([&] { Apply(R"([{"b":3,"t":"mul","k":"bs","v":2}])"); }),
            "unknown cache type: mul");
  EXPECT_THROW(Apply(R"([{"b":99,"t":"set"}])"), Exception);
  EXPECT_THROW(Apply(R"([{"b":2,"t":"add","id":"coin","_id":"a","k":"val","r":1}])"), Exception);
}

TEST(GameInfoBeforeTheLobby, SkipsChangesToRecordsThatAreNotLoaded) {
  // This test does without the fixture, so no role or daily record is loaded. The changes are
  // dropped quietly, but asking for the role throws.
  GameInfo& info = GameInfo::Stuff();
  info.UpdateData(
      {{.t = "add", .k = "lv", .v = 1, .b = 1}, {.t = "add", .k = "bs", .v = 1, .b = 3}});
  EXPECT_THROW(info.Role(), NullReferenceException);
  EXPECT_EQ(info.dailyManager.Today(), nullptr);
}

TEST_F(GameInfoTest, ItemsTakeTheServersResult) {
  // Two instances share one id, and Coin gives the first one's 5, not the sum of 14.
  info.itemManager.Init({{.id = 11001, ._id = "first", .val = 5}, {11001, "second", "", 9}});
  EXPECT_EQ(info.itemManager.Coin(), 5);

  // Each row builds on the one before. The server's result "r" counts, not "v", so adding 1 gives
  // 70. A fraction, an unknown field and an unknown operation change nothing. At 0 the first
  // instance goes, and Coin falls to the second one's 9.
  const std::pair<const char*, int> changesAndCoins[] = {
      {R"([{"b":2,"t":"add","id":"11001","_id":"first","k":"val","v":1,"r":70}])", 70},
      {R"([{"b":2,"t":"set","id":"11001","_id":"first","k":"val","r":1.5}])", 70},
      {R"([{"b":2,"t":"set","id":"11001","_id":"first","k":"colour","r":1}])", 70},
      {R"([{"b":2,"t":"mul","id":"11001","_id":"first","k":"val","r":1}])", 70},
      {R"([{"b":2,"t":"set","id":"11001","_id":"first","k":"*","r":{"x":1,"ums":7,"val":8}}])", 8},
      {R"([{"b":2,"t":"insert","r":{"id":11001,"_id":"first","val":3}}])", 3},
      {R"([{"b":2,"t":"sub","id":"11001","_id":"first","k":"val","r":0}])", 9},
  };
  for (const auto& [changes, coins] : changesAndCoins) {
    Apply(changes);
    EXPECT_EQ(info.itemManager.Coin(), coins) << changes;
  }
}

TEST_F(GameInfoTest, ANewInstanceIsCreatedAndOnlyATicketStaysAtZero) {
  // An instance not seen before is created from its change. At zero the ticket, 11002, is kept,
  // while the coins are not.
  Apply(R"([{"b":2,"t":"add","id":"11003","_id":"coupons","k":"val","r":40},
            {"b":2,"t":"sub","id":"11002","_id":"ticket","k":"val","r":0},
            {"b":2,"t":"sub","id":"11001","_id":"coins","k":"val","r":0}])");
  EXPECT_EQ(info.itemManager.Card(), 40);
  EXPECT_TRUE(info.itemManager.instanceIdDic.contains("ticket"));
  EXPECT_FALSE(info.itemManager.instanceIdDic.contains("coins"));
}

TEST_F(GameInfoTest, ActivityChangesCreateAndReplaceRecords) {
  using Progress = OrderedMap<std::string, int>;
  // Results replace and do not add up, so 1101 ends at 2, not 3. The closing "set" on 20 leaves
  // its 1 as it was.
  Apply(R"([{"b":4,"t":"add","id":"carnival","k":"1101","r":1},
            {"b":4,"t":"add","id":"carnival","k":"val.1101","r":2},
            {"b":4,"t":"add","id":"carnival","k":"val.20","r":1},
            {"b":4,"t":"set","id":"carnival","k":"20","r":9}])");
  ASSERT_TRUE(info.actRecordManager.hasRecord("carnival"));
  EXPECT_EQ(info.actRecordManager.getRecord("carnival")->val, (Progress{{"1101", 2}, {"20", 1}}));

  // An insert replaces the whole record, so the earlier entries are gone.
  Apply(R"([{"b":4,"t":"insert","id":"carnival","r":{"id":"carnival","val":{"7":7}}}])");
  EXPECT_EQ(info.actRecordManager.getRecord("carnival")->val, (Progress{{"7", 7}}));
}

TEST_F(GameInfoTest, TheCouponMultiplierIsNotRoundedPastItsWholeNumber) {
  for (int level = 1; level <= 5; ++level) {
    info.Role().cvip = level;
    EXPECT_EQ(info.CouponMult(), level);
  }
  // A level far outside the known ones throws and gives no default multiplier.
  info.Role().cvip = 99;
  EXPECT_THROW(info.CouponMult(), Exception);
}

}  // namespace
}  // namespace dl
