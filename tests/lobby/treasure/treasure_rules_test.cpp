/*
 * Checks the treasure draw's rules: when a period ends, how draws and winners are labelled, and
 * when a bet counts or is refused.
 */
#include "lobby/treasure/treasure_rules.h"

#include <gtest/gtest.h>

#include "data/tables/rows.h"

namespace dl {
namespace {

TEST(TreasureRules, APeriodEndsAWeekAfterItsDateAndNumbersItsDraws) {
  // A period is its date written as one number, year first. The second case carries the week over
  // into a new year.
  EXPECT_EQ(PeriodDeadline(20250322), DateTime(2025, 3, 29));
  EXPECT_EQ(PeriodDeadline(20251229), DateTime(2026, 1, 5));
  EXPECT_EQ(DrawLabel(20250322, 3), "2025032203");
  // The label is the period followed by the draw in two digits. This one, read as a number, is
  // above 2147483647 and would not fit a 32-bit int.
  EXPECT_EQ(DrawLabel(22000106, 12), "2200010612");
}

TEST(TreasureRules, AWinnersIdIsNeverShownWhole) {
  const std::pair<const char*, const char*> cases[] = {
      {"12345678", "12**5678"}, {"1234", "12**"}, {"123", "***"}, {"", ""}, {"कखगघच", "कख**च"}};
  for (const auto& [uid, masked] : cases) EXPECT_EQ(MaskedUid(uid), masked);
}

TEST(TreasureRules, ABetCountsOnlyForItsOwnPeriodAndDraw) {
  const CrazyTreasureData draw{.key = 3, .sign = 20250322};
  // Each bet matches only half, one the period and the other the draw.
  EXPECT_FALSE(HasBetIn(draw, {{.key = 2, .time = 20250322}, {.key = 3, .time = 20250315}}));
  EXPECT_TRUE(HasBetIn(draw, {{.key = 2, .time = 20250322}, {.key = 3, .time = 20250322}}));
}

TEST(TreasureRules, ABetIsRefusedForTheFirstReasonThatHolds) {
  const TreasureRow prize{.max = 8, .item = {.num = 20}};
  const struct {
    bool hasBet;
    int key;
    int coupons;
    std::string_view refusal;
  } cases[] = {{true, 8, 0, "KX_TREASURE_main_12"},
               {false, 8, 0, "KX_TREASURE_main_15"},
               {false, 7, 19, "KX_NO_ENOUGH_COUPONS"},
               {false, 7, 20, ""}};
  for (const auto& [hasBet, key, coupons, refusal] : cases) {
    EXPECT_EQ(BetRefusal({.key = key}, prize, hasBet, coupons), refusal);
  }
}

}  // namespace
}  // namespace dl
