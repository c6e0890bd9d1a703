/*
 * Animates one piece with two separate tweens: `sequenceMove` for a walk or a flight, and
 * `sequenceIdle` for the pulse. Both scale the piece's image, so `BeginMove` ends the pulse and
 * any earlier movement before it starts a new one. The piece knows no rules of the turn: it
 * reports a click through `delegateClick` and the end of a walk through `delegateTweenFinish`, and
 * the page does the rest.
 */
#include "battle/board/piece_unit.h"

#include "battle/battle_manager.h"
#include "data/tables/static_data.h"
#include "net/remote/res_loader.h"
#include "ui/audio/audio_manager.h"

namespace dl {
namespace {

constexpr float kRaisedScale = 1.2F;
constexpr float kHalfHopSeconds = 0.1F;
constexpr float kSwellSeconds = 0.2F;
constexpr float kBustRise = 200;

}  // namespace

void PieceUnit::InitPiece(int _way) {
  StopMove();
  StopAllAnim();
  way = _way;
  currentIndex = BattleRules::kNewPiece;
  const std::string& sprite = StaticData::Stuff().BattleColorTable()[way].piece;
  pieceImage->SetSprite(ResLoader::loadSprite(Atlas::kBattle, sprite));
  btnClick->SetEnabled(true);
  pieceImage->raycastTarget = shadowImage->raycastTarget = true;
  // Has to come after `StopAllAnim`, which clears the flag.
  IsCanClick = true;
  // A flight shrinks the whole object to nothing, so a piece that is used again needs its size
  // back.
  Object().SetScale(1);
}

void PieceUnit::PlaceOn(const SceneObject& cell) {
  Object().SetLocalPosition(PositionOf(cell));
}

void PieceUnit::MoveAction(int endIndex, const Cells& moveList, const SceneObject*) {
  currentIndex = endIndex;
  BeginMove();
  SceneObject& image = pieceImage->Object();
  for (const Ref<SceneObject>& cell : moveList) {
    // A hop takes 0.2 seconds: the image grows while the piece moves, the sound plays on arrival,
    // and the image shrinks back. Three cells take 0.6 seconds.
    sequenceMove.Append(Tweens::Scale(image, kRaisedScale, kHalfHopSeconds))
        .Join(Tweens::LocalMove(Object(), PositionOf(*cell), kHalfHopSeconds))
        .AppendCallback([] { AudioManager::PlaySe(Sounds::kPlaneMove); })
        .Append(Tweens::Scale(image, 1, kHalfHopSeconds));
  }
  sequenceMove.OnComplete([this] {
    // A piece three cells short of the finish shows 3. At the finish or beyond it the badge stays
    // hidden.
    needText->SetNumber(BattleRules::kFinishCell - currentIndex);
    needBadge->SetActive(currentIndex < BattleRules::kFinishCell);
    // The delegate is emptied before it is called, so that a new one set during the call is not
    // wiped out.
    if (const auto finished = std::exchange(delegateTweenFinish, {})) finished();
  });
}

void PieceUnit::Fly(const SceneObject& moveEnd, bool isFinish) {
  BeginMove();
  const Vec2 end = isFinish ? PositionOf(moveEnd) : Object().LocalPosition() + Vec2{0, kBustRise};
  // Swelling takes 0.2 seconds and shrinking the other 0.3, while the move, inserted at 0, spans
  // the whole `kFlySeconds`. `BattlePage::FlyOut` waits just as long before it retires the piece.
  sequenceMove.Append(Tweens::Scale(pieceImage->Object(), kRaisedScale, kSwellSeconds))
      .Append(Tweens::Scale(Object(), 0, kFlySeconds - kSwellSeconds))
      .Insert(0, Tweens::LocalMove(Object(), end, kFlySeconds))
      .OnComplete([isFinish] {
        AudioManager::PlaySe(isFinish ? Sounds::kPlaneGoHome : Sounds::kPlaneEnd);
      });
}

void PieceUnit::StopMove() {
  sequenceMove.Kill();
  delegateTweenFinish = nullptr;
}

void PieceUnit::ReadyClick() {
  StopAllAnim();
  sequenceIdle = Tweens::Scale(pieceImage->Object(), kRaisedScale, kSwellSeconds).Yoyo();
  IsCanClick = true;
}

void PieceUnit::StopAllAnim() {
  sequenceIdle.Kill();
  pieceImage->Object().SetScale(1);
  IsCanClick = false;
}

void PieceUnit::BtnClick() {
  if (IsCanClick && !BattleManager::ins().IsPlayPieceAnim && delegateClick) delegateClick(way);
}

void PieceUnit::BeginMove() {
  StopAllAnim();
  needBadge->SetActive(false);
  Object().SetScale(1);
  // The parent has to change before the callers work out their targets, because `PositionOf`
  // measures in the space of the current parent.
  Object().SetParent(rootTransform.Get());
  sequenceMove.Kill();
  sequenceMove = Tweens::Sequence(Object());
}

Vec2 PieceUnit::PositionOf(const SceneObject& place) const {
  return Object().Parent()->ToWorld().Unapply(place.WorldPosition());
}

}  // namespace dl
