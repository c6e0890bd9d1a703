/*
 * Fills one reusable cell of the battle list from a result message. Everything but the opponent's
 * name is shown at once; the name comes later from `LoadUserInfo`, and only for a duel that is
 * decided. A tap passes a copy of the row on to the result page.
 */
#include "battle/duel/battle_record_unit.h"

#include "battle/duel/duel_display.h"
#include "battle/duel/mode_prize.h"
#include "battle/duel_result.h"
#include "battle/other_players.h"
#include "data/localization/localization_text.h"
#include "engine/templates/theme.h"
#include "engine/widgets/image.h"
#include "net/clock/server_time.h"
#include "shell/player/game_info.h"
#include "ui/audio/audio_manager.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"
#include "ui/user_info_head_icon.h"

namespace dl {
namespace {

const char* StatusKey(DuelResult result) {
  if (result == DuelResult::Pending) return "NOT END";
  return result == DuelResult::Won ? "NEWKX_WIN" : "NEWKX_LOSE";
}

}  // namespace

void BattleRecordUnit::BtnClick() {
  AudioManager::PlaySe(Sounds::kUiClick);
  BattleResultMsg record = Item();
  // This flag makes the result page leave out the confetti, the bottom panel and the follow-up
  // pages, and close on the way back. It is set on a copy, so the row itself stays as it was.
  record.isRecord = true;
  UIEngine::Stuff().ForwardOrBackTo(PageName::kBattleResultPage, record);
}

Task<> BattleRecordUnit::LoadUserInfo(std::string uid) {
  // The entry is noted before the wait and compared after it, since scrolling may have given the
  // cell another row by then.
  const ListEntry askedFor = GetData();
  const RoleData enemy = co_await RememberedProfile(uid);
  if (GetData() == askedFor) textEnemy_->SetText("VS " + enemy.name);
}

void BattleRecordUnit::Show(const BattleResultMsg& battleData) {
  const RoleData& self = GameInfo::Stuff().Role();
  const DuelResult result = DuelResultOf(battleData, self._id);
  const bool won = result == DuelResult::Won;
  Util::setHeadIcon(*headIcon_, self.Icon());
  textStatus_->SetKeyString(StatusKey(result));
  textStatus_->SetColor(won ? Theme::GetColor("gold") : kWhite);
  WinBKG_->SetActive(result != DuelResult::Lost);
  LoseBKG_->SetActive(result == DuelResult::Lost);
  // `at` throws when the player's own side is missing, so a row must have it.
  const DateTime began = ServerTime::FromMillSecond(battleData.player.at(self._id).st);
  textTime_->SetText("DATE:" + began.ToString("MM/dd/yyyy HH:mm:ss"));

  const ModePrize prize = PrizeOf(battleData.bt);
  RewardRoot_->SetActive(won);
  ShowReward(ItemIds::kCoin, prize.coins, *imgWinReward_, *textWinRewardNum_);
  ShowReward(prize.rewardId, prize.rewardNum, *imgChange_, *textChangeNum_);

  // Clears the name left by the cell's previous row, which would otherwise stay until the new one
  // arrives, or for good in an open duel.
  textEnemy_->SetText("");
  if (result != DuelResult::Pending) LoadUserInfo(OpponentOf(battleData.uid, self._id));
}

}  // namespace dl
