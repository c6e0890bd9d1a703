/*
 * Takes the player from the choice of a mode to the opponent search. The entry is checked against
 * the player's items, the server deals the battle, and `BattleManager` is filled from the reply.
 * The opponent is then looked up and handed to the page.
 */
#include "battle/battle_start.h"

#include "battle/battle_manager.h"
#include "battle/duel_result.h"
#include "battle/other_players.h"
#include "data/localization/localization.h"
#include "data/tables/static_data.h"
#include "net/http/network_manager.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {

Task<> StartBattle(int modeId, OpponentProfile profile) {
  const auto& entry = StaticData::Stuff().BattleTypesTable()[modeId].sub;
  if (GameInfo::Stuff().itemManager.GetItemCount(entry.id) < entry.num) {
    Util::Dialog(DialogStyle::DS_CancelConfirm, Localization::Get("KX_NOTICE"),
                 Localization::Get("item_not_enough"));
    co_return;
  }

  // The server takes the entry; the reply's change list brings the new count.
  const auto battle = co_await NetworkManager::Stuff().RequestMustSuccessAsync<BattleStartResult>(
      GameHttp::BattleStart, {{"type", modeId}});
  // Done before the page opens and before the next wait, so that whatever reads the manager from
  // then on finds the new battle.
  BattleManager::ins().InitGame(battle);
  // Without exactly two players there is no opponent to look up, and the page opens without one.
  if (battle.uid.size() != 2) {
    UIEngine::Stuff().ForwardOrBackTo(PageName::kBattleSearchPage);
    co_return;
  }

  const std::string uid = OpponentOf(battle.uid, GameInfo::Stuff().Role()._id);
  if (uid.empty()) co_return;
  // Only the chosen function is called, so a remembered profile does not also cause a fresh
  // request.
  const auto lookUp = profile == OpponentProfile::Fresh ? RequestProfile : RememberedProfile;
  const RoleData opponent = co_await lookUp(uid);
  UIEngine::Stuff().ForwardOrBackTo(PageName::kBattleSearchPage, opponent);
}

}  // namespace dl
