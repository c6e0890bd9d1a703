/// A piece on the board: it hops from cell to cell, pulses while it can be chosen, and flies out.
#pragma once

#include <functional>
#include <vector>

#include "battle/battle_rules.h"
#include "engine/motion/tween.h"
#include "engine/scene_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace dl {

class PieceUnit : public Component {
 public:
  using Cells = std::vector<Ref<SceneObject>>;

  static constexpr float kFlySeconds = 0.5F;

  /// Makes it a new piece of that way.
  void InitPiece(int _way);
  void PlaceOn(const SceneObject& cell);

  /// Takes the index at once, hops over the cells, and then calls `delegateTweenFinish`.
  void MoveAction(int endIndex, const Cells& moveList, const SceneObject* /*target*/ = nullptr);
  /// The same with a single hop.
  void Move(int endIndex, SceneObject& target) { MoveAction(endIndex, {target}); }
  /// Shrinks away: towards `moveEnd` after a finish, and straight up after a bust.
  void Fly(const SceneObject& moveEnd, bool isFinish);
  /// Stops a walk or a flight where it is, and tells nobody.
  void StopMove();

  /// Start and stop the pulse, and with it the taking of clicks.
  void ReadyClick();
  void StopAllAnim();
  void BtnClick();

  int way = 0;
  int currentIndex = BattleRules::kNewPiece;
  bool IsCanClick = false;
  std::function<void(int)> delegateClick;     ///< Hears the way.
  std::function<void()> delegateTweenFinish;  ///< Called once and cleared.

 private:
  /// Puts the piece at rest, above the other pieces, and begins `sequenceMove` anew.
  void BeginMove();
  /// The local position at which the piece lies over the object.
  Vec2 PositionOf(const SceneObject& place) const;

  Ref<Image> pieceImage;
  Ref<Image> shadowImage;
  Ref<Button> btnClick;
  Ref<SceneObject> rootTransform;
  /// The die that would finish the piece, since the piece hides the number of its cell.
  Ref<SceneObject> needBadge;
  Ref<Text> needText;

  TweenSequence sequenceMove;
  Tween sequenceIdle;

  DL_COMPONENT(PieceUnit, Component, pieceImage, shadowImage, btnClick, rootTransform, needBadge,
               needText, BtnClick)
};

}  // namespace dl
