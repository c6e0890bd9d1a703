/*
 * Fetches one page of past battles from the server and puts it in order of the player's own start,
 * latest first.
 */
#include "battle/battle_history.h"

#include <algorithm>
#include <utility>

#include "net/http/network_manager.h"
#include "shell/player/game_info.h"

namespace dl {

Task<std::vector<BattleResultMsg>> LoadBattleHistory(int count) {
  auto page = co_await NetworkManager::Stuff().RequestMustSuccessAsync<BattleRecordMsg>(
      GameHttp::BattleRecord, {{"bt", ""}, {"page", 1}, {"size", count}});
  co_return LatestFirst(std::move(page.rows), GameInfo::Stuff().Role()._id);
}

std::vector<BattleResultMsg> LatestFirst(std::vector<BattleResultMsg> rows,
                                         std::string_view selfUid) {
  // This must come before the sort, whose `at` would throw for a row without the player.
  std::erase_if(rows, [&](const BattleResultMsg& row) { return !row.player.contains(selfUid); });
  // Battles with the same start time keep the order in which they came.
  std::ranges::stable_sort(rows, std::ranges::greater(),
                           [&](const BattleResultMsg& row) { return row.player.at(selfUid).st; });
  return rows;
}

}  // namespace dl
