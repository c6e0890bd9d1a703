/*
 * A tap plays the click, slides the highlight and only then reports the tab, so the bar is already
 * moving when its listener reacts. SetBottomState shares MoveAnim but skips both sound and report.
 */
#include "lobby/bars/bottom_tab_bar_unit.h"

#include "ui/audio/audio_manager.h"

namespace dl {
namespace {

constexpr float kChosenScale = 1.3F;
constexpr float kShrinkSeconds = 0.1F;

}  // namespace

void BottomTabBarUnit::Choose(BTabState tab) {
  AudioManager::PlaySe(Sounds::kUiClick);
  MoveAnim(static_cast<int>(tab), false);
  if (delegateBtnState) delegateBtnState(tab);
}

void BottomTabBarUnit::MoveAnim(int index, bool immediate) {
  // Only the three tabs have a place on the bar.
  if (index < 0 || static_cast<std::size_t>(index) >= xPos_.size()) return;
  const auto x = static_cast<float>(xPos_.at(index));
  SceneObject& left = *iconList_.at(currentIndex_);
  SceneObject& chosen = *iconList_.at(index);
  currentIndex_ = index;

  // Tweens left from an earlier tap would go on writing over the values set below.
  moveTW_.Kill();
  Tweens::Kill(left);
  Tweens::Kill(chosen);
  if (immediate) {
    moveImage_->SetLocalPosition({x, 0});
    // The order counts when both are the same icon: it has to end at 1.3, not 1.
    left.SetScale(1);
    chosen.SetScale(kChosenScale);
    return;
  }
  moveTW_ = Tweens::LocalMoveX(*moveImage_, x, MoveTime_);
  // On a repeated tap, a shrink to 1 would compete with the growth to 1.3 on one icon.
  if (&left != &chosen) Tweens::Scale(left, 1, kShrinkSeconds);
  Tweens::Scale(chosen, kChosenScale, MoveTime_);
}

}  // namespace dl
