/*
 * Applies a reply's changes one by one to the shared player and checks two rules: a refused change
 * leaves the items as they were, and a "set" applied twice equals one applied once. The state is
 * compared as JSON text, and each input starts from the same role, items and empty records.
 */
#include "data/json/json_mapper.h"
#include "fuzz/targets.h"
#include "net/http/net_msg.h"
#include "shell/player/game_info.h"

namespace dl::fuzz {
namespace {

void StartAfresh(GameInfo& player) {
  player.roleData = RoleData{.name = "Asha", .ws = {1, 2}};
  player.itemManager.Init({{.id = ItemIds::kCoin, ._id = "coins", .val = 1000}});
  player.dailyManager.Init({});
  player.actRecordManager.Init({});
}

std::string Holdings(const GameInfo& player) {
  return JsonMapper::ToJson(player.itemManager.instanceIdDic);
}

std::string Records(GameInfo& player) {
  RoleData role = player.Role();
  // `role` is a copy, so the extra 0 never reaches the player; it gives an empty list a first
  // element.
  role.ws.push_back(0);  // Writing a role reads the first of these.
  return JsonMapper::ToJson(role) + JsonMapper::ToJson(*player.dailyManager.Today());
}

bool Applies(GameInfo& player, const ActCache& change) {
  return Attempt([&] { return player.UpdateData({change}), true; }).has_value();
}

}  // namespace

/// The input is a reply's change list.
void ChangeRecords(std::string_view input) {
  const auto list = Attempt([input] { return JsonMapper::ToObject<std::vector<ActCache>>(input); });
  if (!list) return;
  GameInfo& player = GameInfo::Stuff();
  StartAfresh(player);
  for (const ActCache& change : *list) {
    const std::string before = Holdings(player);
    if (!Applies(player, change)) {
      // Only the items are compared here, not the role or the daily record.
      Require(Holdings(player) == before, "a refused change leaves the items alone");
    } else if (change.t == "set") {
      const std::string once = Records(player) + Holdings(player);
      Applies(player, change);
      Require(Records(player) + Holdings(player) == once, "setting twice is setting once");
    }
  }
}

}  // namespace dl::fuzz
