// The comings and goings of the battle page: its entry, the clock, the pause and the submission.
#include <algorithm>

#include <fmt/format.h>

#include "battle/battle_manager.h"
#include "battle/board/battle_page.h"
#include "data/localization/localization.h"
#include "foundation/time/time_extension.h"
#include "net/clock/server_time.h"
#include "net/http/network_manager.h"
#include "shell/game_main.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

constexpr char kClockCall[] = "RefreshTime";
/// From here on the clock is shown in the warning colour.
constexpr int kLastSeconds = 10;

}  // namespace

void BattlePage::OnNavigatedTo() {
  const auto request = ValueAs<std::string>(std::exchange(param, {}));
  // The battle has gone on beneath the dialog, and a turn may still need the blocker.
  if (RevealedByDialog()) return;

  UIEngine::Stuff().CloseBlock();
  if (request == kBeginGame) {
    BeginGame();
  } else if (request == kGameEnd) {
    BattleManager::ins().HP = 0;
    currentTime = waitTimeValue;
    GameEnd();
  } else {
    // With `kBackGame`, and also when some other page has come and gone.
    Resume();
  }
}

void BattlePage::OnNavigatedFrom() {
  if (!IsInFront()) StopClock();
}

void BattlePage::OnInactive() {
  // A hidden effect never finishes.
  if (dicFx->IsShown()) RollFinsih();
}

bool BattlePage::OnGlobleBack() {
  BtnPause();
  return true;
}

void BattlePage::StartClock() {
  StopClock();
  if (BattleManager::ins().IsBattleEnd) return;
  InvokeRepeating(kClockCall, 1, 1, [this] { RefreshTime(); });
  RefreshTime();
}

void BattlePage::StopClock() {
  CancelInvoke(kClockCall);
}

void BattlePage::RefreshTime() {
  if (currentTime >= waitTimeValue) {
    EndOnce();
    return;
  }
  const int secondsLeft = waitTimeValue - ++currentTime;
  timeText->SetText(TimeExtension::ToStringMinute(TimeSpan::FromSeconds(secondsLeft)));
  timeText->SetColor(secondsLeft <= kLastSeconds ? lastSecondsColor : timeColor);
}

void BattlePage::BtnPause() {
  AudioManager::PlaySe(Sounds::kUiClick);
  StopClock();
  UIEngine::Stuff().ForwardOrBackTo(PageName::kBattleSettingPage);
}

void BattlePage::Resume() {
  const BattleManager& battle = BattleManager::ins();
  RefreshWayScore();
  if (battle.IsBattleEnd) return;
  const TimeSpan age(ServerTime::Tickets() - beginTime);
  if (age > TimeSpan::FromSeconds(BattleRules::BattleMaxTime())) {
    AbandonOldBattle();
    return;
  }
  StartClock();
  if (battle.MayRoll()) CanClickRoll(true);
}

Task<> BattlePage::AbandonOldBattle() {
  // However the dialog is closed, the player must not be left on a board whose clock has stopped.
  co_await Util::DialogAsync(DialogStyle::DS_ConfirmOnly, "KX_NOTICE",
                             Localization::Get("battle_end"));
  if (IsOpen()) UIEngine::Stuff().ForwardOrBackTo(PageName::kMainPage);
}

void BattlePage::EndOnce() {
  if (!BattleManager::ins().IsBattleEnd) GameEnd();
}

Task<> BattlePage::GameEnd() {
  const ScopedBlock block;
  BattleManager& battle = BattleManager::ins();
  battle.IsBattleEnd = true;
  StopClock();
  CanClickRoll(false);
  OfferWays(false);
  refusedPanel->SetActive(false);

  const int secondsLeft = std::max(waitTimeValue - currentTime, 0);
  const RequestForm form{{"id", battle.BattleID},
                         {"steps", fmt::to_string(fmt::join(battle.saveBattleList, ","))},
                         {"et", secondsLeft}};
  try {
    battle.resultMsg = co_await NetworkManager::Stuff().RequestMustSuccessAsync<BattleResultMsg>(
        GameHttp::BattleSubmit, form);
  } catch (...) {
    refusedPanel->SetActive(true);
    throw;
  }
  battle.resultMsg->isRecord = false;
  battle.UseTime = static_cast<float>(secondsLeft);
  GameMain::Ins().isClearRefreshLimit = true;
  StopPlay();
  if (IsOpen()) UIEngine::Stuff().ForwardOrBackTo(PageName::kBattleScorePage, *battle.resultMsg);
}

void BattlePage::BtnSubmitAgain() {
  AudioManager::PlaySe(Sounds::kUiClick);
  GameEnd();
}

void BattlePage::BtnLobby() {
  AudioManager::PlaySe(Sounds::kUiClick);
  UIEngine::Stuff().ForwardOrBackTo(PageName::kMainPage);
}

}  // namespace dl
