/// How far a player has come: through the levels, up the coupon levels, and in the latest duels.
/// A row that a rule needs and its table lacks is a failure.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/duel_result.h"
#include "foundation/time/date_time.h"

namespace dl::Progression {

/// The way from one level to the next.
struct Climb {
  float share = 0;  ///< How much of it lies behind, from 0 to 1.
  int missing = 0;  ///< Experience or coupons.
};

/// None at the top level.
std::optional<Climb> ToNextLevel(int level, int exp);

/// What all levels together pay. Every reward that is not coupons counts as gold.
struct RewardTotals {
  int gold = 0;
  int coupons = 0;
};
RewardTotals AllLevelRewards();

/// The coupon level that so many coupons reach. The player record's may be higher, since it is kept
/// for the month when coupons are spent.
int CouponLevelFor(int coupons);
/// None at or above `topLevel`.
std::optional<Climb> ToNextCouponLevel(int level, int coupons, int topLevel);
/// The last day of the month.
DateTime BoosterExpiry(DateTime now);

/// Of the first `most` duels that are decided, in the order of the records.
std::vector<DuelResult> DecidedResults(const std::vector<BattleResultMsg>& records,
                                       std::string_view selfUid, std::size_t most);

/// Rounded down; 0 without a battle.
int WinPercent(int wins, int battles);

}  // namespace dl::Progression
