/*
 * Computes progress, rewards and duel statistics from the static tables and the values passed in,
 * keeping no state of its own. Both climbs check for the top level first and then leave the
 * arithmetic to Between.
 */
#include "lobby/profile/progression.h"

#include <algorithm>
#include <cstdint>

#include "data/tables/item_ids.h"
#include "data/tables/static_data.h"

namespace dl::Progression {
namespace {

int TopLevel() {
  return StaticData::Stuff().UpgradeTable()["exp"].max;
}

Climb Between(int from, int to, int reached) {
  // Going from 100 to 300 with 150 reached gives a share of 0.25 and 150 missing. Equal thresholds
  // count as a finished climb, which avoids dividing by zero. The share is clamped, but the
  // missing amount is not.
  const float share = to > from ? static_cast<float>(reached - from) / (to - from) : 1;
  return {std::clamp(share, 0.0F, 1.0F), to - reached};
}

}  // namespace

std::optional<Climb> ToNextLevel(int level, int exp) {
  // Must come first, because the row for level + 1 is read below.
  if (level >= TopLevel()) return std::nullopt;
  const auto& levels = StaticData::Stuff().LevelTable();
  return Between(levels[level].exp, levels[level + 1].exp, exp);
}

RewardTotals AllLevelRewards() {
  RewardTotals totals;
  for (int level = 1; level <= TopLevel(); ++level) {
    for (const auto& reward : StaticData::Stuff().LevelTable()[level].item) {
      (reward.id == ItemIds::kCoupon ? totals.coupons : totals.gold) += reward.num;
    }
  }
  return totals;
}

int CouponLevelFor(int coupons) {
  int level = 1;
  for (const ViplevelRow& row : StaticData::Stuff().ViplevelTable().RowList()) {
    // The last row that is reached wins, so the rows must be in ascending order. If none is
    // reached, the level stays 1.
    if (coupons >= row.coupon) level = row.id;
  }
  return level;
}

std::optional<Climb> ToNextCouponLevel(int level, int coupons, int topLevel) {
  if (level >= topLevel) return std::nullopt;
  const auto& levels = StaticData::Stuff().ViplevelTable();
  return Between(levels[level].coupon, levels[level + 1].coupon, coupons);
}

DateTime BoosterExpiry(DateTime now) {
  // Starting from the 1st makes month lengths irrelevant: a day in a leap-year February gives the
  // 29th.
  return DateTime(now.Year(), now.Month(), 1).AddMonths(1).AddDays(-1);
}

std::vector<DuelResult> DecidedResults(const std::vector<BattleResultMsg>& records,
                                       std::string_view selfUid, std::size_t most) {
  std::vector<DuelResult> results;
  for (const BattleResultMsg& record : records) {
    if (results.size() == most) break;
    const DuelResult result = DuelResultOf(record, selfUid);
    // Pending duels are skipped and do not use up the limit.
    if (result != DuelResult::Pending) results.push_back(result);
  }
  return results;
}

int WinPercent(int wins, int battles) {
  // Widened before multiplying, so that wins * 100 cannot overflow an int. 2 wins in 3 battles
  // give 66.
  return battles == 0 ? 0 : static_cast<int>(std::int64_t{wins} * 100 / battles);
}

}  // namespace dl::Progression
