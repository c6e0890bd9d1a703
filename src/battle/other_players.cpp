/*
 * Fetches players' records by uid through RequestRoleFields. RememberedProfile alone reads and
 * fills the shared RoleDic, so a direct request neither sees nor refreshes it.
 */
#include "battle/other_players.h"

#include <utility>

#include "net/http/network_manager.h"
#include "shell/player/game_info.h"

namespace dl {

Task<RoleData> RequestRoleFields(std::string uid, std::string fields) {
  const auto profiles =
      co_await NetworkManager::Stuff().RequestMustSuccessAsync<OrderedMap<std::string, RoleData>>(
          GameHttp::GetRoleSimple, {{"uid", uid}, {"key", fields}});
  co_return profiles.at(uid);
}

Task<RoleData> RequestProfile(std::string uid) {
  return RequestRoleFields(std::move(uid), "_id,name,icon,union");
}

Task<RoleData> RememberedProfile(std::string uid) {
  if (!GameInfo::Stuff().RoleDic.contains(uid)) {
    const RoleData profile = co_await RequestProfile(uid);
    // Overlapping calls for one uid may each have asked; the later answer then replaces the
    // earlier.
    GameInfo::Stuff().RoleDic.insert_or_assign(uid, profile);
  }
  co_return GameInfo::Stuff().RoleDic.at(uid);
}

}  // namespace dl
