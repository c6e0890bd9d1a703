/// The store of the logged-in player. Entering the lobby fills it, and from then on the change
/// list of every successful reply keeps it current. Pages read it and never compute a count.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "foundation/stuff_object.h"
#include "net/http/login_records.h"
#include "shell/player/act_record_manger.h"
#include "shell/player/daily_manager.h"
#include "shell/player/item_manager.h"
#include "shell/player/role_data.h"

namespace dl {

struct ActCache;

class GameInfo : public StuffObject<GameInfo> {
 public:
  /// The player record. Throws `NullReferenceException` while none is loaded.
  RoleData& Role();
  const RoleData& Role() const;

  /// What the player's coupon level multiplies coupon rewards by.
  int CouponMult() const;

  /// Applies the changes in order. One that fails stops the list, and the earlier ones stay.
  void UpdateData(const std::vector<ActCache>& cacheList);
  /// Applies a change record of the kind "role", if a player record is loaded.
  void UpdateUserData(const ActCache& meta);

  /// Forgets the login, the player record, the items and the past days.
  void Clean();

  std::optional<UserGameServerInfo> userGameServerInfo;  ///< The reply of the game-server login.
  std::optional<GameServerInfo> loginedGameServerInfo;   ///< The chosen game server.
  std::optional<RoleData> roleData;                      ///< None until the lobby is entered.
  ItemManager itemManager;
  DailyManager dailyManager;
  ActRecordManger actRecordManager;
  OrderedMap<std::string, RoleData> RoleDic;  ///< Players met in battles, by uid.

  /// Raised once after each change list.
  Event<> dataUpdated;
};

}  // namespace dl
