/*
 * Shows the stored figures at once and then, when the time limit allows, loads fresh ones and
 * shows them too. A load fetches the battles, the role's figures and the items one after another,
 * and writes the last two into the shared GameInfo, from which the display reads. It ends by
 * telling the delegate and by opening the level-up page if the level has changed.
 */
#include "lobby/profile/role_info_unit.h"

#include <utility>

#include "battle/battle_history.h"
#include "battle/other_players.h"
#include "data/tables/static_data.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "lobby/open_for_player.h"
#include "lobby/profile/progression.h"
#include "net/clock/server_time.h"
#include "shell/game_main.h"
#include "shell/game_service.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"
#include "ui/list/ui_loop_list.h"
#include "ui/page_names.h"
#include "ui/scoped_block.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

constexpr int kListedBattles = 21;
constexpr char kRefreshedFields[] = "_id,lv,exp,tm,tw,ws,couponLv,couponExp";

// Writes into the stored role field by field, because the answer holds only the requested fields;
// assigning it whole would wipe the name, the address and the rest.
void CopyFigures(const RoleData& from, RoleData& to) {
  to.lv = from.lv;
  to.exp = from.exp;
  to.tm = from.tm;
  to.tw = from.tw;
  to.ws = from.ws;
}

}  // namespace

void RoleInfoUnit::Awake() {
  btnLv_->onClick.Add(*this, &RoleInfoUnit::onLvClick);
  btnCouponLv_->onClick.Add(*this, &RoleInfoUnit::onCouponLvClick);
  btnSetting_->onClick.Add(*this, &RoleInfoUnit::onSettingClick);
}

void RoleInfoUnit::RefreshUnit() {
  RefreshInfo();

  // Reading the flag also clears it, so one battle lifts the limit for one refresh.
  const bool afterBattle = std::exchange(GameMain::Ins().isClearRefreshLimit, false);
  // With the last load at 100000, a call at 130000 is still held back and one at 130001 goes
  // through.
  if (!afterBattle && ServerTime::Tickets() - updateRoleTime_ <= roleRefreshTime_) return;
  // Set before the load begins, so that another call within the limit does not start a second load
  // beside it.
  updateRoleTime_ = ServerTime::Tickets();
  toGetRecord();
}

Task<> RoleInfoUnit::toGetRecord() {
  // Lives as long as the coroutine, across each wait, and ends with it even when a request throws.
  const ScopedBlock block;
  const auto records = co_await LoadBattleHistory(kListedBattles);
  recordList_->Data(records);
  ShowResults(records);

  GameInfo& game = GameInfo::Stuff();
  // Must be read before CopyFigures overwrites it, or the comparison at the end would never see a
  // change.
  const int knownLevel = game.Role().lv;
  const RoleData figures = co_await RequestRoleFields(game.Role()._id, kRefreshedFields);
  CopyFigures(figures, game.Role());
  const auto items = co_await GameService::RequestItemDataAsync();
  game.itemManager.Init(items);

  // The first display used the old figures; the coupon bar also depends on the items that were
  // just stored.
  RefreshInfo();
  if (delegateUpdateRole) delegateUpdateRole();
  if (game.Role().lv != knownLevel) UIEngine::Stuff().ForwardOrBackTo(PageName::kRoleLevelUpPage);
}

void RoleInfoUnit::RefreshInfo() {
  const GameInfo& game = GameInfo::Stuff();
  const RoleData& role = game.Role();
  textLv_->SetNumber(role.lv);
  textCouponLv_->SetNumber(role.cvip);
  winsText_->SetNumber(role.tw);
  // The front entry is the one shown, and an empty list counts as a streak of 0.
  winStreakText_->SetNumber(role.ws.empty() ? 0 : role.ws.front());

  const auto level = Progression::ToNextLevel(role.lv, role.exp);
  // Without a next level there is no share to show, and the bar is empty.
  imgLvProc_->SetFillAmount(level ? level->share : 0);
  const auto couponLevel = Progression::ToNextCouponLevel(
      role.cvip, game.itemManager.Card(), StaticData::Stuff().UpgradeTable()["vxp"].max);
  imgCouponLvProc_->SetFillAmount(couponLevel ? couponLevel->share : 0);
}

void RoleInfoUnit::ShowResults(const std::vector<BattleResultMsg>& records) {
  const std::vector<DuelResult> results =
      Progression::DecidedResults(records, GameInfo::Stuff().Role()._id, scoreList_.size());
  // With 10 slots and 3 results, slots 0 to 2 are shown and the others hidden. The text list must
  // have an entry for each slot in use, since at() throws otherwise.
  for (std::size_t slot = 0; slot < scoreList_.size(); ++slot) {
    scoreList_[slot]->SetActive(slot < results.size());
    if (slot >= results.size()) continue;
    const bool won = results[slot] == DuelResult::Won;
    scoreTextList_.at(slot)->SetText(won ? "W" : "L");
    scoreTextList_.at(slot)->SetColor(Util::HexToColor(won ? "04C676" : "DB1B49"));
  }
}

void RoleInfoUnit::onLvClick() {
  OpenForPlayer(PageName::kRoleLevelPage);
}

void RoleInfoUnit::onCouponLvClick() {
  OpenForPlayer(PageName::kCouponLevelPage);
}

void RoleInfoUnit::onSettingClick() {
  OpenForPlayer(PageName::kSettingPage);
}

void RoleInfoUnit::BtnDetailClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  UIEngine::Stuff().ForwardOrBackTo(PageName::kFinishBattleLogPage);
}

}  // namespace dl
