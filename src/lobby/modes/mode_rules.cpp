/*
 * Sorts modes into groups by type and shortens large amounts to thousands with at most one
 * decimal.
 */
#include "lobby/modes/mode_rules.h"

#include <algorithm>

#include <fmt/core.h>

namespace dl {
namespace {

constexpr std::int64_t kThousand = 1000;

std::string InThousands(std::int64_t amount) {
  // Rounds to the nearest hundred: 1540 gives 15 and "1.5k", while 1960 gives 20 and "2k".
  const std::int64_t tenths = (amount + 50) / 100;
  if (tenths % 10 == 0) return fmt::format("{}k", tenths / 10);
  return fmt::format("{}.{}k", tenths / 10, tenths % 10);
}

}  // namespace

std::vector<ModeGroup> GroupModes(const std::vector<BattleTypesRow>& modes) {
  std::vector<ModeGroup> groups;
  for (const BattleTypesRow& mode : modes) {
    // Reading front() is sound because a new group receives its first mode in the same statement
    // that adds it.
    const auto group = std::ranges::find(groups, mode.type,
                                         [](const ModeGroup& rows) { return rows.front().type; });
    (group == groups.end() ? groups.emplace_back() : *group).push_back(mode);
  }
  return groups;
}

std::string EntryCostText(std::int64_t cost) {
  return cost >= kThousand ? InThousands(cost) : std::to_string(cost);
}

std::string CouponBonusText(std::int64_t bonus) {
  // 1000 stays "1000", but 1001 already becomes "1k".
  return bonus > kThousand ? InThousands(bonus) : std::to_string(bonus);
}

}  // namespace dl
