/// The pop-up over a lane's head: the points of a finish, or the news of a bust.
#pragma once

#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/scene_object.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace dl {

class BattleScorePopNum : public Component {
 public:
  /// Parks it under `root`, unseen and free, even in the middle of playing.
  void InitPop(SceneObject& root);
  /// Takes it into use under `parent`. The type is a row of "flyPoints", or `kBustPop`.
  void ShowEffect(SceneObject& parent, int scoreType);
  /// Plays what `ShowEffect` has set up, and then parks it again.
  void Play();

  bool isPlaying = false;

 private:
  Ref<SceneObject> Root;
  Ref<Image> typeImage;
  Ref<Image> bobImage;
  Ref<Text> scoreText;
  Ref<SceneObject> badNode;
  Ref<Animation> popAnim;
  Ref<CanvasGroup> canvasGroup;

  int saveType = 0;
  Ref<SceneObject> baseRoot;
  Tween parking_;

  DL_COMPONENT(BattleScorePopNum, Component, Root, typeImage, bobImage, scoreText, badNode, popAnim,
               canvasGroup)
};

}  // namespace dl
