/*
 * Shows a battle on the board and lets the player act on it. Scores, lives and dice are read from
 * `BattleManager`, which also calls back with each die rolled, so it must be set up before
 * `BeginGame`. Pieces and score pop-ups are reused: a piece is in `pieceDic` while on its way and
 * in `savePieceList` while idle. Running out of dice or lives leads to `EndOnce`.
 */
#include "battle/board/battle_page.h"

#include <algorithm>
#include <array>

#include "battle/battle_manager.h"
#include "engine/templates/template.h"
#include "foundation/argument_exceptions.h"
#include "foundation/tool_func.h"
#include "net/clock/server_time.h"
#include "ui/audio/audio_manager.h"

namespace dl {
namespace {

constexpr char kRollOfferedClip[] = "BattleDiceLight";
constexpr float kGlowSeconds = 1;
constexpr float kCountUpSeconds = 0.4F;
constexpr float kCountUpScale = 1.1F;

}  // namespace

void BattlePage::Awake() {
  // The manager keeps this function and may outlive the page, so the page is held by a `Ref` and
  // tested at each call.
  BattleManager::ins().delegateRollResponse = [page = Ref(this)](int point) {
    if (page) page->RollResponse(point);
  };
}

void BattlePage::BeginGame() {
  // Stops all movement first, so that no animation goes on moving a piece that is put away below.
  StopPlay();
  waitTimeValue = BattleRules::TimePerGame();
  currentTime = 0;
  beginTime = ServerTime::Tickets();

  while (!pieceDic.empty()) RetirePiece(pieceDic.begin()->first);
  DicImage->SetShown(false);
  currentDic = -1;
  refusedPanel->SetActive(false);
  // A battle just set up also has the score 0, so `RefreshScore` finds no difference and writes
  // the number without counting.
  saveScore = 0;
  RefreshWayScore();
  RefreshHP();

  AudioManager::PlayBgm(Sounds::kBattleMusic);
  StartClock();
  CanClickRoll(true);
}

void BattlePage::StopPlay() {
  turnSequence_.Kill();
  turnBlock_.reset();
  luckSequence_.Kill();
  luckImage->SetShown(false);
  dicFx->Play(false);
  CanClickRoll(false);
  OfferWays(false);
  for (const auto& [way, piece] : pieceDic) piece->StopMove();
  scorePopTemplate->InitPop(*scorePopNumRoot);
  for (const auto& popUp : scorePopList) popUp->InitPop(*scorePopNumRoot);
}

void BattlePage::CanClickRoll(bool click) {
  const BattleManager& battle = BattleManager::ins();
  // With 10 dice this shows 10 before the first roll (index -1) and 0 after the last (index 9).
  diceLeftText->SetNumber(battle.RollDiceLength() - battle.currentRollIndex - 1);
  // Asking for another roll when none is left is what ends the battle, so the last die's move is
  // finished before the call with true.
  if (click && battle.IsRollEnd()) {
    EndOnce();
    return;
  }
  const bool offered = click && !battle.IsBattleEnd;
  dicArrow1->SetShown(offered);
  dicArrow2->SetShown(offered);
  if (offered) {
    dicCanClickAnim->Play(kRollOfferedClip);
  } else {
    dicCanClickAnim->Stop();
  }
  for (const auto& effect : cellEndFx) effect->Play(false);
}

void BattlePage::OfferWays(bool offer) {
  chooseHint->SetActive(offer);
  for (const auto& glow : wayLightList) {
    // The old fade goes first, or it would go on changing the alpha set here. Repeated offers do
    // not pile up fades either.
    Tweens::Kill(glow->Object());
    glow->SetAlpha(0);
    if (offer) Tweens::Fade(*glow, 1, kGlowSeconds).Yoyo();
  }
  for (const auto& [way, piece] : pieceDic) {
    if (offer) {
      piece->ReadyClick();
    } else {
      piece->StopAllAnim();
    }
  }
}

void BattlePage::RefreshWayScore() {
  for (const auto& [way, finishes] : BattleManager::ins().wayFinish) {
    // Ways count from 1 and the labels from 0.
    wayScoreList.at(way - 1)->SetNumber(finishes);
  }
  RefreshScore();
}

void BattlePage::RefreshScore() {
  const int score = BattleManager::ins().GameScore;
  const int shown = std::exchange(saveScore, score);
  SceneObject& label = finsihStar->Object();
  // A count still running is cut off, which can leave the label enlarged, hence the reset of its
  // scale.
  mScoreSequence.Kill();
  label.SetScale(1);
  // The number is written even without a change, as a count that was cut off may have left a lower
  // one on show.
  if (shown == score) {
    finsihStar->SetNumber(score);
    return;
  }
  const auto show = [this](double running) { finsihStar->SetNumber(static_cast<int>(running)); };
  // The label grows and shrinks in 0.2 seconds each, one after the other. The count is inserted at
  // 0 and so runs beside them for the whole 0.4 seconds.
  mScoreSequence = Tweens::Sequence(label)
                       .Append(Tweens::Scale(label, kCountUpScale, kCountUpSeconds / 2))
                       .Append(Tweens::Scale(label, 1, kCountUpSeconds / 2))
                       .Insert(0, Tweens::Number(label, shown, score, kCountUpSeconds, show));
}

void BattlePage::RefreshHP() {
  const int lives = BattleManager::ins().HP;
  // With two lives, the marks 0 and 1 show and the others are hidden.
  for (int i = 0; i < std::ssize(hpList); ++i) hpList[i]->SetShown(i < lives);
  if (lives <= 0) EndOnce();
}

const PieceUnit::Cells& BattlePage::CellsOf(int way) const {
  if (way < 1 || way > BattleRules::kWays) throw ArgumentOutOfRangeException("No such way");
  // The array is temporary but holds only pointers to members, so the reference returned stays
  // valid as long as the page. Indexing is unchecked, which is why the way is tested above.
  return *std::array{&cell1List, &cell2List, &cell3List, &cell4List}[way - 1];
}

PieceUnit& BattlePage::CreatePieceUnit(int way) {
  Ref<PieceUnit> piece;
  if (savePieceList.empty()) {
    piece = Instantiate(pieceUnitTemplate->Object(), pieceRoot.Get()).Require<PieceUnit>();
    ToolFunc::InitTransformInfo(piece->Object(), pieceRoot);
    // Set once for each new piece, as it stays with the piece through later reuse. The piece
    // passes the way that was clicked.
    piece->delegateClick = [this](int clicked) { ChooseWay(clicked); };
  } else {
    piece = savePieceList.front();
    savePieceList.erase(savePieceList.begin());
  }
  piece->InitPiece(way);
  piece->PlaceOn(*CellsOf(way).front());
  piece->SetShown(true);
  // Any earlier piece of the way must have been retired, or its entry is overwritten here and it
  // never gets back to the idle list.
  pieceDic[way] = piece;
  return *piece;
}

void BattlePage::RetirePiece(int way) {
  // A copy, because the entry it comes from is erased next. That erasure also rules out calling
  // this from a loop over `pieceDic`.
  const Ref<PieceUnit> piece = pieceDic.at(way);
  pieceDic.erase(way);
  piece->SetShown(false);
  savePieceList.push_back(piece);
}

void BattlePage::ShowPopUp(int way, int type) {
  // A new pop-up is made only when all the others are playing, so the list grows to the largest
  // number shown at once.
  auto idle = std::ranges::find_if(scorePopList, [](const auto& pop) { return !pop->isPlaying; });
  if (idle == scorePopList.end()) {
    SceneObject& copy = Instantiate(scorePopTemplate->Object(), scorePopNumRoot.Get());
    copy.SetActive(true);
    // The insertion can move the list's storage, so the iterator is taken anew from it.
    idle = scorePopList.emplace(idle, copy.Require<BattleScorePopNum>());
    (*idle)->InitPop(*scorePopNumRoot);
  }
  (*idle)->ShowEffect(*cellTitle.at(way - 1), type);
  (*idle)->Play();
}

}  // namespace dl
