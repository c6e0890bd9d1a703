#include "battle/duel/battle_score_page.h"

#include <algorithm>
#include <utility>

#include "ads/ad_manager.h"
#include "battle/battle_manager.h"
#include "battle/duel/ad_offers.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/http/network_manager.h"
#include "shell/player/game_info.h"
#include "shell/util.h"
#include "ui/audio/audio_manager.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl {
namespace {

/// The reveal's pace: each thing takes this long to appear, and the next begins when it has.
constexpr float kBeat = 0.2F;
/// How long the whole score stands before Continue takes a tap.
constexpr float kSettle = 1;

constexpr char kUnlitColor[] = "D9DEED";
constexpr char kLitColor[] = "00D8FF";
constexpr float kUnlitScale = 0.55F;
constexpr char kOldBestColor[] = "FFFFFF";
constexpr char kNewBestColor[] = "FFCC00";

/// The submission has counted towards `best` already, so a total that equals it is the new best.
void ShowBest(int best, int total, Text& name, Text& score) {
  const Color color = Util::HexToColor(total < best ? kOldBestColor : kNewBestColor);
  name.SetColor(color);
  score.SetColor(color);
  score.SetNumber(std::max(best, total));
}

Task<> PlayAd() {
  if (!ADManager::IsAnyAdPreloaded()) {
    Log::Info("ad not ready");
    co_return;
  }
  if (!co_await ADManager::ShowNextAdAsync()) {
    Log::Info("player skiped ad");
    co_return;
  }
  Log::Info("player watched ad");
  co_await NetworkManager::Stuff().RequestAllowLogicFailAsync(GameHttp::NewKxAD,
                                                              {{"t", AdOffers::kScoreAdKind}});
}

}  // namespace

int LitMarks(int clearedPlanes, int maxFinish, int marks) {
  return clearedPlanes >= maxFinish ? marks : clearedPlanes * marks / maxFinish;
}

void BattleScorePage::OnNavigatedTo() {
  // Taking the parameter away keeps a closing dialog or ad from starting the reveal again.
  if (!param.has_value()) return;
  result_ = std::any_cast<BattleResultMsg>(std::exchange(param, {}));
  ShowNumbers();
  Reveal();
}

bool BattleScorePage::OnGlobleBack() {
  BtnConinue();
  return true;
}

Task<> BattleScorePage::BtnConinue() {
  if (!isContinue_) co_return;
  AudioManager::PlaySe(Sounds::kUiClick);
  if (AdOffers::ScoreAdIsDue(Random::Range(0, AdOffers::kScoreAdDraws))) {
    AllowContinue(false);
    try {
      co_await PlayAd();
    } catch (...) {
      AllowContinue(true);
      throw;
    }
  }
  if (IsOpen()) UIEngine::Stuff().ForwardOrBackTo(PageName::kBattleResultPage, result_);
}

void BattleScorePage::ShowNumbers() {
  const BattleManager& battle = BattleManager::ins();
  const int diceUsed = static_cast<int>(battle.saveBattleList.size());
  int finishes = 0;
  for (const auto& [way, count] : battle.wayFinish) finishes += count;
  diceUsedText_->SetNumber(diceUsed);
  diceunUsedText_->SetNumber(battle.RollDiceLength() - diceUsed);
  LaunchText_->SetNumber(finishes);

  ClearPlane_->SetNumber(BattleRules::MaxFinish());
  finishProcessValue_ = LitMarks(battle.clearPlaneNum, BattleRules::MaxFinish(),
                                 static_cast<int>(PlaneFinishImage_.size()));
  for (const Ref<Image>& mark : PlaneFinishImage_) {
    mark->SetColor(Util::HexToColor(kUnlitColor));
    mark->Object().SetScale(kUnlitScale);
  }

  const int total = battle.BattleFinsihScore();
  scoreText_->SetNumber(battle.GameScore);
  timeBounText_->SetNumber(battle.TimeScore());
  FinishScoreText_->SetNumber(total);

  GameInfo& player = GameInfo::Stuff();
  const DailyRecordData* const today = player.dailyManager.Today();
  ShowBest(today ? today->bs : total, total, *bestTodayName_, *bestTodayScore_);
  ShowBest(player.Role().bs, total, *bestAllTimeScoreName_, *bestAllTimeScore_);
}

template <class Part>
void BattleScorePage::FadeIn(float at, Part& part) {
  part.SetAlpha(0);
  reveal_.Insert(at, Tweens::Fade(part, 1, kBeat));
}

void BattleScorePage::LightMark(float at, Image& mark) {
  reveal_.Insert(at, Tweens::Tint(mark, Util::HexToColor(kLitColor), kBeat))
      .Insert(at, Tweens::Scale(mark.Object(), 1, kBeat).Eased(Ease::OutBack));
}

void BattleScorePage::Reveal() {
  AllowContinue(false);
  reveal_.Kill();
  reveal_ = Tweens::Sequence(Object());

  FadeIn(0, *diceUsedText_);
  FadeIn(kBeat, *diceunUsedText_);
  FadeIn(2 * kBeat, *LaunchText_);
  float at = 3 * kBeat;
  // Each mark lights, and the next waits a beat longer, so that they can be counted.
  for (int mark = 0; mark < finishProcessValue_; ++mark) {
    LightMark(at, *PlaneFinishImage_[mark]);
    at += 2 * kBeat;
  }
  FadeIn(at, *scoreNameText_);
  FadeIn(at + kBeat, *timeBounTextName_);
  FadeIn(at + 2 * kBeat, *FinishScoreTextName_);
  FadeIn(at + 3 * kBeat, *bestTodayName_);
  FadeIn(at + 3 * kBeat, *bestTodayScore_);
  FadeIn(at + 4 * kBeat, *bestAllTimeScoreName_);
  FadeIn(at + 4 * kBeat, *bestAllTimeScore_);
  FadeIn(at + 5 * kBeat, *btnContinue_);
  // A tap still meant for the board must not skip a score that the player has not yet seen.
  reveal_.AppendInterval(kSettle).AppendCallback([this] { AllowContinue(true); });
}

void BattleScorePage::AllowContinue(bool allowed) {
  isContinue_ = allowed;
  btnContinue_->blocksRaycasts = allowed;
}

}  // namespace dl
