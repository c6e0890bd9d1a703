#include "battle/other_players.h"

#include "net/http/network_manager.h"
#include "shell/player/game_info.h"

namespace dl {

Task<RoleData> RequestProfile(std::string uid) {
  const auto profiles =
      co_await NetworkManager::Stuff().RequestMustSuccessAsync<OrderedMap<std::string, RoleData>>(
          GameHttp::GetRoleSimple, {{"uid", uid}, {"key", "_id,name,icon,union"}});
  co_return profiles.at(uid);
}

Task<RoleData> RememberedProfile(std::string uid) {
  if (!GameInfo::Stuff().RoleDic.contains(uid)) {
    const RoleData profile = co_await RequestProfile(uid);
    GameInfo::Stuff().RoleDic.insert_or_assign(uid, profile);
  }
  co_return GameInfo::Stuff().RoleDic.at(uid);
}

}  // namespace dl
