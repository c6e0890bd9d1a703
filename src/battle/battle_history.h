/// The player's past battles, for the history page and the profile tab.
#pragma once

#include <string_view>
#include <vector>

#include "battle/battle_records.h"
#include "engine/task.h"

namespace dl {

/// The last `count` battles of all modes, as `LatestFirst` leaves them.
Task<std::vector<BattleResultMsg>> LoadBattleHistory(int count);

/// Sorts by when the player began. A row without the player's own side has no date and is left out.
std::vector<BattleResultMsg> LatestFirst(std::vector<BattleResultMsg> rows,
                                         std::string_view selfUid);

}  // namespace dl
