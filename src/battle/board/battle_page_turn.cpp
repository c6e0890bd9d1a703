// A turn: the die tumbles, the player chooses a way, the piece walks and perhaps flies out.
#include "battle/battle_manager.h"
#include "battle/board/battle_page.h"
#include "net/remote/res_loader.h"
#include "ui/audio/audio_manager.h"

namespace dl {
namespace {

constexpr char kLuckClip[] = "dicluck";

constexpr float kSecondsToFace = 0.2F;
constexpr float kLuckBannerSeconds = 1;
constexpr float kSecondsBetweenPopUps = 0.8F;
constexpr float kSecondsAfterPopUps = 1;

}  // namespace

// The press only asks for a die and moves the state on. The tumble begins in `RollResponse`, and
// `IsRollAniming` stays set until `RollFinsih` clears it.
void BattlePage::RollRequest() {
  BattleManager& battle = BattleManager::ins();
  // The rules allow a roll during the pop-ups, but only their end looks at the lives.
  if (!battle.MayRoll() || turnBlock_) return;
  battle.currentState = TurnState::AwaitsWay;
  battle.IsRollAniming = true;
  AudioManager::PlaySe(Sounds::kRollDice);
  battle.PlayerRollDiceRequest();
  CanClickRoll(false);
}

// Two things run side by side from here: the effect, whose end calls `RollFinsih`, and a tween of
// 0.2 seconds that puts the rolled face in place. The blocker taken here is released by
// `RollFinsih`.
void BattlePage::RollResponse(int point) {
  OfferWays(false);
  turnBlock_.emplace();
  DicImage->SetShown(false);
  dicFx->delegatePlayFinish = [this] { RollFinsih(); };
  dicFx->Play(true);
  turnSequence_ =
      Tweens::Sequence(Object()).AppendInterval(kSecondsToFace).OnComplete([this, point] {
        DicImage->SetSprite(ResLoader::loadSprite(Atlas::kBattle, "s" + std::to_string(point)));
        DicImage->SetShown(true);
        // Set together with the sprite, and read by `RollFinsih` to tell whether the lucky die has
        // come up.
        currentDic = point;
      });
}

void BattlePage::RollFinsih() {
  BattleManager& battle = BattleManager::ins();
  battle.IsRollAniming = false;
  // `OnInactive` also leads here while the effect is still running, so it has to be stopped by
  // hand.
  dicFx->Play(false);
  turnBlock_.reset();
  // The clock runs on during the tumble and may have ended the battle, in which case no lane may
  // be offered.
  if (battle.IsBattleEnd) return;

  OfferWays(true);
  if (currentDic != BattleRules::kLuckDie) return;
  luckImage->SetShown(true);
  dicCanClickAnim->Play(kLuckClip);
  luckSequence_ = Tweens::Sequence(Object()).AppendInterval(kLuckBannerSeconds).OnComplete([this] {
    luckImage->SetShown(false);
  });
}

void BattlePage::ChooseWay(int way) {
  BattleManager& battle = BattleManager::ins();
  if (!battle.MayChooseWay()) return;
  const PieceUnit::Cells& cells = CellsOf(way);
  PieceUnit& piece = pieceDic.contains(way) ? *pieceDic[way] : CreatePieceUnit(way);
  turnBlock_.emplace();
  OfferWays(false);

  const int target = battle.PlaceDie(way, piece.currentIndex);
  PieceUnit::Cells path;
  // The walk starts one cell beyond the piece: from cell 2 to target 5 it takes cells 3, 4 and 5.
  // A target past the end of the lane cuts the path short, but the piece still takes the target as
  // its index.
  for (int cell = piece.currentIndex + 1; cell <= target && cell < std::ssize(cells); ++cell) {
    path.push_back(cells.at(cell));
  }
  piece.MoveAction(target, path);
  piece.delegateTweenFinish = [this, way] { OnPieceRested(way); };
}

void BattlePage::OnPieceRested(int way) {
  BattleManager& battle = BattleManager::ins();
  // Time may run out during the walk. The piece then lands without being scored, and only the
  // blocker is given back.
  if (battle.IsBattleEnd) {
    turnBlock_.reset();
    return;
  }
  const std::vector<int> popUps = battle.LandPiece(way, pieceDic.at(way)->currentIndex);
  if (popUps.empty()) {
    battle.EndMove();
    FinishTurn();
  } else {
    FlyOut(way, popUps);
  }
}

// Two pop-ups make this timeline: the flight until 0.5 seconds, the first pop-up then, the second
// at 1.3, and the end of the turn at 2.3.
void BattlePage::FlyOut(int way, const std::vector<int>& popUps) {
  PieceUnit& piece = *pieceDic.at(way);
  const bool isFinish = piece.currentIndex == BattleRules::kFinishCell;
  // Ways count from 1, the lists from 0.
  piece.Fly(*cellTitle.at(way - 1), isFinish);
  if (isFinish) cellEndFx.at(way - 1)->Play(true);

  const TweenSequence sequence = Tweens::Sequence(Object());
  sequence.AppendInterval(PieceUnit::kFlySeconds).AppendCallback([this, way, isFinish] {
    RetirePiece(way);
    BattleManager::ins().EndMove();
    if (!isFinish) bustAnim->Play();
  });
  for (const int& type : popUps) {
    // The addresses are compared, not the values, so a type that occurs twice is not taken for the
    // last one too early. The callback copies `type`, since the vector is gone by the time it
    // runs.
    sequence.AppendCallback([this, way, type] { ShowPopUp(way, type); })
        .AppendInterval(&type == &popUps.back() ? kSecondsAfterPopUps : kSecondsBetweenPopUps);
  }
  turnSequence_ = sequence.OnComplete([this] { FinishTurn(); });
}

// The blocker goes first. Either of the last two calls may end the battle, for want of lives or of
// dice.
void BattlePage::FinishTurn() {
  turnBlock_.reset();
  RefreshWayScore();
  RefreshHP();
  CanClickRoll(true);
}

}  // namespace dl
