/// How the game modes are grouped, and how their amounts are written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/rows.h"

namespace dl {

/// Modes of one type. There is at least one.
using ModeGroup = std::vector<BattleTypesRow>;

/// The groups in the order in which their types first appear, each in the order of `modes`.
std::vector<ModeGroup> GroupModes(const std::vector<BattleTypesRow>& modes);

/// "999", "1k", "1.5k".
std::string EntryCostText(std::int64_t cost);
/// The same, but 1000 itself is "1000".
std::string CouponBonusText(std::int64_t bonus);

}  // namespace dl
