/// The lobby's three tab buttons, with a highlight that slides to the chosen one.
#pragma once

#include <functional>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene_object.h"
#include "ui/tab_state.h"

namespace dl {

class BottomTabBarUnit : public Component {
 public:
  /// Hears every tap, also one on the tab that is chosen already.
  std::function<void(BTabState)> delegateBtnState;

  /// Puts the highlight on the tab at once, and tells nobody.
  void SetBottomState(BTabState state) { MoveAnim(static_cast<int>(state), true); }
  void MoveAnim(int index, bool immediate);

 private:
  void BtnRolePage() { Choose(BTabState::ROLE); }
  void BtnGamePage() { Choose(BTabState::GAME); }
  void BtnRewardPage() { Choose(BTabState::REWARD); }
  void Choose(BTabState tab);

  Ref<SceneObject> moveImage_;
  std::vector<int> xPos_;  ///< The highlight's local x for each tab.
  std::vector<Ref<SceneObject>> iconList_;
  Tween moveTW_;
  int currentIndex_ = static_cast<int>(BTabState::GAME);
  float MoveTime_ = 0.3F;

  DL_COMPONENT(BottomTabBarUnit, Component, moveImage_, xPos_, iconList_, MoveTime_, BtnRolePage,
               BtnGamePage, BtnRewardPage)
};

}  // namespace dl
