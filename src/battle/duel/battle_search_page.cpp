/*
 * Plays out a search whose outcome is known on arrival. `OnNavigatedTo` takes the opponent, if
 * any, slides the player's card in and starts `RefreshTime`, which ticks once a second. The ticks
 * lead either to `RevealEnemy` or, without an opponent, to the end of the wait. Both paths, like
 * the start button, finish in `BeginBattle`.
 */
#include "battle/duel/battle_search_page.h"

#include "battle/battle_manager.h"
#include "battle/board/battle_page.h"
#include "battle/duel/duel_display.h"
#include "battle/duel/mode_prize.h"
#include "data/localization/localization.h"
#include "data/tables/static_data.h"
#include "engine/motion/tween.h"
#include "engine/random.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "shell/player/game_info.h"
#include "ui/audio/audio_manager.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

constexpr char kCountdown[] = "RefreshTime";
constexpr Vec2 kSelfOffstage{-1000, 295};
constexpr Vec2 kEnemyOffstage{1000, -105};
constexpr float kSlideSeconds = 0.5F;
constexpr int kLongestSearch = 4;
constexpr float kFaceOffSeconds = 2;

// Only x is animated, towards 0, so the card keeps the height given in `from`: the player's card
// comes to rest at (0, 295).
void SlideIn(SceneObject& card, Vec2 from) {
  Tweens::Kill(card);
  card.SetLocalPosition(from);
  card.SetActive(true);
  Tweens::LocalMoveX(card, 0, kSlideSeconds);
}

}  // namespace

void BattleSearchPage::OnNavigatedTo() {
  // Being uncovered again brings no new battle to search for.
  if (RevealedByDialog() || LastArrival() == Arrival::PageClosed) return;
  // A face-off still waiting from an earlier arrival would otherwise open the board in the middle
  // of this search.
  StopAllRoutines();
  enemyData_ = ParamAs<RoleData>();

  ShowPlayer(GameInfo::Stuff().Role(), *selfName_, *SelfHead_, *selfNation_);
  SlideIn(*SelfRoot_, kSelfOffstage);
  enemyRoot_->SetActive(false);
  TimeRoot_->SetActive(false);

  currentTime_ = 0;
  if (enemyData_) ShowEnemyTime_ = Random::Range(1, kLongestSearch + 1);
  // The first tick waits for the card's slide. With `ShowEnemyTime_` at 3, the ticks at 0.5, 1.5
  // and 2.5 seconds count to 3, and the one at 3.5 reveals the opponent.
  InvokeRepeating(kCountdown, kSlideSeconds, 1, [this] { RefreshTime(); });
  ShowMode();
}

void BattleSearchPage::BtnBeginBattle() {
  AudioManager::PlaySe(Sounds::kUiClick);
  BeginBattle();
}

void BattleSearchPage::BtnClose() {
  AudioManager::PlaySe(Sounds::kUiClick);
  Close();
}

void BattleSearchPage::ShowMode() {
  const int modeId = BattleManager::ins().BattleType;
  textMode_->SetText(Localization::Get(StaticData::Stuff().BattleTypesTable()[modeId].name));
  const ModePrize prize = PrizeOf(modeId);
  CoinValue_->SetNumber(prize.coins);
  ChangeValue_->SetNumber(prize.rewardNum);
}

void BattleSearchPage::RefreshTime() {
  if (enemyData_ && currentTime_ >= ShowEnemyTime_) {
    StartRoutine(RevealEnemy());
  } else if (!enemyData_ && currentTime_ >= waitTimeValue_) {
    BeginBattle();
  } else {
    ++currentTime_;
    timeText_->SetNumber(waitTimeValue_ - currentTime_);
    TimeRoot_->SetActive(true);
  }
}

void BattleSearchPage::StopCountdown() {
  CancelInvoke(kCountdown);
  TimeRoot_->SetActive(false);
}

Routine BattleSearchPage::RevealEnemy() {
  // `currentTime_` no longer advances, so a tick during the face-off would start a second reveal.
  StopCountdown();
  ShowPlayer(*enemyData_, *enemyName_, *enemyHead_, *enemyNation_);
  SlideIn(*enemyRoot_, kEnemyOffstage);
  co_yield Wait::Seconds(kFaceOffSeconds);
  BeginBattle();
}

void BattleSearchPage::BeginBattle() {
  StopCountdown();
  UIEngine::Stuff().ForwardOrBackTo<BattlePage>(std::string(BattlePage::kBeginGame));
}

}  // namespace dl
