/*
 * Checks how the tickets kept by the item manager regrow, with the server clock fixed at noon on 1
 * January 2026 and the player at level 5.
 */
#include "shell/player/item_manager.h"

#include <gmock/gmock.h>

#include "shell/player/player_fixture.h"
#include "support/log_watch.h"

namespace dl {
namespace {

using ItemManagerTest = test::PlayerFixture;

// The shipped ticket gains one an hour, is refilled daily, and has the player's level for its cap.
TEST_F(ItemManagerTest, TicketsGrowBackUpToTheirCap) {
  SetServerDate({2026, 1, 1, 12});
  info.Role().lv = 5;
  const auto at = [](int hour, int minute) { return Millis({2026, 1, 1, hour, minute}); };
  const double newYearsEve = Millis({2025, 12, 31, 23});
  const struct {
    double before;
    int count;
    double after;
  } cases[] = {
      {0, 1, 0},         {at(11, 30), 1, at(11, 30)},   {at(9, 30), 3, at(12, 30)},
      {at(1, 30), 5, 0}, {newYearsEve, 5, newYearsEve},
  };
  // From 01:30, ten and a half hours would lift 1 past 5, so the count stops at 5 and the stamp
  // becomes 0. The stamp of the day before also gives 5 but stays as it was, which tells the daily
  // refill from growth up to the cap.
  for (const auto& [before, count, after] : cases) {
    info.itemManager.Init({{.id = ItemIds::kSCoin, .val = 1, .ums = std::int64_t(before)}});
    const ItemInfo* const ticket = info.itemManager.GetPower(ItemIds::kSCoin, info.Role());
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->val, count);
    EXPECT_EQ(ticket->ums, after);
  }

  EXPECT_EQ(info.itemManager.GetPower(ItemIds::kCoin, info.Role()), nullptr);
  EXPECT_EQ(test::TakeComplaints("Power id is error 11001"), 1);
}

}  // namespace
}  // namespace dl
