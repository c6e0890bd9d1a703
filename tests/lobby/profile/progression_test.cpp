/*
 * Checks the figures of the player's profile: level and coupon bars, booster expiry and recent
 * duel results. The functions work on plain arguments, but the duel test must set the server clock
 * first, because the age of a duel decides whether it counts.
 */
#include "lobby/profile/progression.h"

#include <gtest/gtest.h>

#include "engine/exception.h"
#include "net/clock/server_time.h"

namespace dl::Progression {
namespace {

TEST(Progression, TheLevelBarRunsBetweenTwoRowsAndEndsAtTheTop) {
  const auto halfway = ToNextLevel(5, 25);  // Level 5 takes 20 and level 6 takes 30.
  ASSERT_TRUE(halfway);
  // 25 lies 5 past the 20 of level 5, out of the 10 up to level 6, hence a half with 5 missing.
  EXPECT_FLOAT_EQ(halfway->share, 0.5F);
  EXPECT_EQ(halfway->missing, 5);
  EXPECT_TRUE(ToNextLevel(19, 999));
  // Level 20 is the last, so there is no next one, while level 0 has no row and throws.
  EXPECT_FALSE(ToNextLevel(20, 1000));
  EXPECT_THROW(ToNextLevel(0, 0), Exception);
}

TEST(Progression, ACouponLevelBeginsExactlyAtItsPrice) {
  const std::pair<int, int> cases[] = {{0, 1}, {999, 1}, {1000, 2}, {19'999, 4}, {900'000, 5}};
  for (const auto& [coupons, level] : cases) EXPECT_EQ(CouponLevelFor(coupons), level) << coupons;
}

TEST(Progression, TheCouponBarIsEmptyWhenTheCouponsThatEarnedTheLevelAreSpent) {
  // Level 2 begins at 1000 coupons, so 1500 is 500 into it. With only 10 left the share stops at 0
  // and does not go negative.
  EXPECT_FLOAT_EQ(ToNextCouponLevel(2, 1500, 5).value().share, 0.25F);
  EXPECT_FLOAT_EQ(ToNextCouponLevel(2, 10, 5).value().share, 0);
  EXPECT_FALSE(ToNextCouponLevel(5, 20'000, 5));
}

TEST(Progression, TheBoosterLastsToTheEndOfTheMonth) {
  EXPECT_EQ(BoosterExpiry({2028, 1, 31, 23, 59, 59}), DateTime(2028, 1, 31));
  // 2028 is a leap year. The time of day is dropped, as the case above shows.
  EXPECT_EQ(BoosterExpiry({2028, 2, 1}), DateTime(2028, 2, 29));
  EXPECT_EQ(BoosterExpiry({2026, 12, 15}), DateTime(2026, 12, 31));
}

TEST(Progression, OnlyDecidedDuelsTakeASlot) {
  ServerTime::Instance().ProtocolInit(1'800'000'000'000);
  const auto duel = [](int rivalScore, int secondsAgo, const char* winner) {
    const std::int64_t began = ServerTime::Tickets() - secondsAgo * 1000;
    return BattleResultMsg{.uid = {"rival", "me"},
                           .player = {{"rival", {.st = began, .sc = rivalScore}}},
                           .win = winner};
  };
  // The first duel is left out, as the rival has no score yet and it is only seconds old. The
  // second has no rival. The fourth also lacks a rival's score but began a full day ago, so it
  // counts as won.
  const std::vector<BattleResultMsg> records{duel(-1, 10, ""),
                                             {.uid = {"me"}, .win = "me"},
                                             duel(900, 20, "rival"),
                                             duel(-1, 86'400, "me"),
                                             duel(900, 90'000, "rival")};

  using enum DuelResult;
  EXPECT_EQ(DecidedResults(records, "me", 8), (std::vector{Lost, Won, Lost}));
  // The limit counts decided duels, not records, and the first ones in the list are kept.
  EXPECT_EQ(DecidedResults(records, "me", 2), (std::vector{Lost, Won}));
}

}  // namespace
}  // namespace dl::Progression
