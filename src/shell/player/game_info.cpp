/*
 * Holds the logged-in player's state and spreads the changes of a reply over it. `UpdateData`
 * looks up the kind of each change, passes it to the player record or the manager in charge, and
 * then raises `dataUpdated`; a kind it does not know is skipped. While no player record is loaded,
 * `Role` throws, but changes to the record are dropped.
 */
#include "shell/player/game_info.h"

#include <cmath>
#include <utility>

#include "data/tables/static_data.h"
#include "net/http/net_msg.h"
#include "shell/player/change_operator.h"

namespace dl {

RoleData& GameInfo::Role() {
  // This object is not const, so the cast only gives back the access that the caller already had.
  return const_cast<RoleData&>(std::as_const(*this).Role());
}

const RoleData& GameInfo::Role() const {
  if (!roleData) throw NullReferenceException("no player record is loaded");
  return *roleData;
}

int GameInfo::CouponMult() const {
  const ViplevelRow& level = StaticData::Stuff().ViplevelTable()[Role().cvip];
  // `multi` counts ten-thousandths and is rounded up: 15000 stands for 1.5 and gives 2.
  return static_cast<int>(std::ceil(static_cast<float>(level.multi) * 0.0001f));
}

void GameInfo::UpdateData(const std::vector<ActCache>& cacheList) {
  if (cacheList.empty()) return;
  for (const ActCache& meta : cacheList) {
    const std::string& kind = StaticData::Stuff().ITypesTable()[meta.b].key;
    if (kind == "role") {
      UpdateUserData(meta);
    } else if (kind == "item") {
      itemManager.Update(meta);
    } else if (kind == "daily") {
      dailyManager.Update(meta);
    } else if (kind == "active") {
      actRecordManager.Update(meta);
    }
  }
  // A page that fails to refresh must not make the request look as if it had failed.
  dataUpdated.RaiseGuarded();
}

void GameInfo::UpdateUserData(const ActCache& meta) {
  const std::optional<DataTreeOperator> op = ChangeOperator(meta.t);
  // "insert" counts as unknown here, even while no record is loaded.
  if (!op) throw Exception("Unkown cache type: " + meta.t);
  if (roleData) DataTree::Update(*roleData, meta.k, *op, meta.v);
}

void GameInfo::Clean() {
  loginedGameServerInfo.reset();
  roleData.reset();
  userGameServerInfo.reset();
  itemManager.Clean();
  dailyManager.Clean();
}

}  // namespace dl
