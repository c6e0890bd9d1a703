/*
 * Shows the outcome of a duel, either fresh from a battle or reopened from the records, with
 * `isRecord` telling the two apart. `OnNavigatedTo` takes the message out of `param` into
 * `battleData_`, works out the result and the opponent, and has each part of the page drawn from
 * them. The opponent's side fills in later, once the profile has come. A fresh result also holds
 * back the buttons for a moment and may open further pages on top.
 */
#include "battle/duel/battle_result_page.h"

#include <algorithm>
#include <utility>

#include "battle/battle_manager.h"
#include "battle/battle_start.h"
#include "battle/duel/ad_offers.h"
#include "battle/duel/duel_display.h"
#include "battle/duel/mode_prize.h"
#include "battle/other_players.h"
#include "data/localization/localization.h"
#include "engine/motion/tween.h"
#include "engine/templates/theme.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/clock/server_time.h"
#include "shell/player/game_info.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/ui_fx_simple.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

constexpr Vec2 kFirstOfTwoRewards{-250, 0};
constexpr Vec2 kOnlyReward{-80, 0};
constexpr float kHoldTapsSeconds = 0.8F;

// `et` holds the seconds that were left, not those used: with 180 seconds to a game and 50 left,
// this gives "130s".
std::string TimeTaken(const BattleRoleResultData& side) {
  return fmt::format("{}s", BattleRules::TimePerGame() - side.et);
}

}  // namespace

void BattleResultPage::OnNavigatedTo() {
  // Taking the parameter away shows each result once, however often the page is uncovered.
  if (!param.has_value()) return;
  battleData_ = std::any_cast<BattleResultMsg>(std::exchange(param, {}));
  const std::string selfUid = GameInfo::Stuff().Role()._id;
  const DuelResult result = DuelResultOf(battleData_, selfUid);
  // The empty uid of an open duel tells `ShowEnemy` to leave the opponent's side hidden.
  enemyRoleUID_ = result == DuelResult::Pending ? "" : OpponentOf(battleData_.uid, selfUid);

  bottomPanel_->SetActive(!battleData_.isRecord);
  textLeave_->SetText(
      Localization::Get(battleData_.isRecord ? "KX_RESULT_BACK" : "KX_RESULT_LOBBY"));
  ShowVerdict(result);
  ShowRewards(result);
  ShowSelf();
  // Nothing waits for this task, so the page goes on while the profile is being fetched.
  ShowEnemy();
  if (!battleData_.isRecord) {
    HoldTaps();
    // Comes last, because it may put another page over this one, which should be complete by then.
    OpenFollowUps();
  }
}

// The bottom panel fades in over 0.8 seconds and takes taps only once it is fully visible, so that
// a tap begun before the page appeared does not hit a button.
void BattleResultPage::HoldTaps() {
  CanvasGroup& group = bottomPanel_->GetOrAddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  group.SetAlpha(0);
  Tweens::Fade(group, 1, kHoldTapsSeconds).OnComplete([&group] { group.blocksRaycasts = true; });
}

bool BattleResultPage::OnGlobleBack() {
  BtnMainPage();
  return true;
}

void BattleResultPage::BtnNext() {
  AudioManager::PlaySe(Sounds::kUiClick);
  // The next battle is of the same mode as the one shown.
  StartBattle(battleData_.bt, OpponentProfile::Remembered);
}

void BattleResultPage::BtnMainPage() {
  AudioManager::PlaySe(Sounds::kUiClick);
  // A record was opened from a list, so closing the page returns there. A fresh result goes to the
  // main page instead.
  if (battleData_.isRecord) {
    Close();
  } else {
    UIEngine::Stuff().ForwardOrBackTo(PageName::kMainPage);
  }
}

void BattleResultPage::ShowVerdict(DuelResult result) {
  WinMedal_->SetActive(result == DuelResult::Won);
  LostMedal_->SetActive(result == DuelResult::Lost);
  UnFinishMedal_->SetActive(result == DuelResult::Pending);

  const Color winning = Theme::GetColor("gold");
  SelfScore_->SetColor(result == DuelResult::Won ? winning : kWhite);
  // Gold marks the winner's score, so the opponent's turns gold when the player has lost. In an
  // open duel both stay white.
  enemyScore_->SetColor(result == DuelResult::Lost ? winning : kWhite);

  const bool freshWin = result == DuelResult::Won && !battleData_.isRecord;
  // Called with false as well, so that confetti from an earlier result does not linger.
  confetti_->Play(freshWin);
  if (freshWin) AudioManager::PlaySe(Sounds::kPlaneGoHome);
}

// The second slot changes its meaning. In an open duel it shows alone, with the coins that a win
// would bring and the info text. After a win the coins are in the first slot and the mode's reward
// in the second. After a loss only the first slot is left, and it holds the reward.
void BattleResultPage::ShowRewards(DuelResult result) {
  Reward1Root_->SetActive(result != DuelResult::Pending);
  RewardInfoText_->SetShown(result == DuelResult::Pending);
  RewardLineImage_->SetShown(result != DuelResult::Lost);
  Reward2Root_->SetActive(result != DuelResult::Lost);

  const ModePrize prize = PrizeOf(battleData_.bt);
  switch (result) {
    case DuelResult::Pending:
      ShowReward(ItemIds::kCoin, prize.coins, *Reward2Image_, *Reward2Text_);
      break;
    case DuelResult::Won:
      Reward1Root_->SetLocalPosition(kFirstOfTwoRewards);
      ShowReward(ItemIds::kCoin, prize.coins, *Reward1Image_, *Reward1Text_);
      ShowReward(prize.rewardId, prize.rewardNum, *Reward2Image_, *Reward2Text_);
      break;
    case DuelResult::Lost:
      // The first slot sits at -250 beside a second one and at -80 alone, so each case that shows
      // it has to set the place again.
      Reward1Root_->SetLocalPosition(kOnlyReward);
      ShowReward(prize.rewardId, prize.rewardNum, *Reward1Image_, *Reward1Text_);
      break;
  }
}

void BattleResultPage::ShowSelf() {
  const RoleData& self = GameInfo::Stuff().Role();
  // Throws if the message lacks the player's own side.
  const BattleRoleResultData& side = battleData_.player.at(self._id);
  ShowPlayer(self, *SelfName_, *SelfHead_, *SelfNation_);
  SelfScore_->SetNumber(side.sc);
  SelfTime_->SetText(TimeTaken(side));
  DateText_->SetText("DATE:" + ServerTime::FromMillSecond(side.st).ToShortDateString());
  BattleID_->SetText("ID:" + battleData_.id);
}

Task<> BattleResultPage::ShowEnemy() {
  enemyRoot_->SetActive(false);
  // A copy, since the page may be given another result during the wait. If the member has changed
  // by then, the late profile is dropped.
  const std::string uid = enemyRoleUID_;
  if (uid.empty()) co_return;
  const RoleData enemy = co_await RememberedProfile(uid);
  if (uid != enemyRoleUID_) co_return;

  const BattleRoleResultData& side = battleData_.player.at(uid);
  ShowPlayer(enemy, *enemyName_, *enemyHead_, *EnemyNation_);
  // A negative score is shown as 0.
  enemyScore_->SetNumber(std::max(side.sc, 0));
  enemyTime_->SetText(TimeTaken(side));
  enemyRoot_->SetActive(true);
}

void BattleResultPage::OpenFollowUps() {
  if (AdOffers::FreeCoinsAreDue()) UIEngine::Stuff().Forward(PageName::kExADWatchPage, battleData_);

  const int level = GameInfo::Stuff().Role().lv;
  // A reference into `BattleManager`, so the level stays noted after this page has gone. A rise
  // from 5 to 7 opens the level page once, and the next result at level 7 does not open it again.
  int& seenLevel = BattleManager::ins().currentLv;
  if (seenLevel >= level) return;
  seenLevel = level;
  UIEngine::Stuff().ForwardOrBackTo(PageName::kRoleLevelUpPage);
}

}  // namespace dl
