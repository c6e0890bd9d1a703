/// The tutorial's overlay: a picture, a talk, or a control that the player is to tap. It stays in
/// the stack between steps, with its `root` hidden, and then lets every touch through.
#pragma once

#include <string>

#include "battle/guide/tutorial_page.h"

namespace dl {

class LocalizationText;

class GuidePage : public TutorialPage {
 public:
  /// The special view.
  void step0();
  /// A talk. `dialog` is its text's key, and `specialPath` may name a picture under "Unit/".
  void step1(const std::string& dialog, bool delay, const std::string& specialPath);
  /// Highlights the button at that path, and fails when there is none. With `x` above 0 the
  /// highlight keeps the button's own local x.
  void step2(const std::string& path, int x, int y);

  /// The handler of the next buttons.
  void onNextStepClick1();
  /// Follows the click of the highlighted button.
  void onNextStepClick2() { onNextStepClick1(); }

  void OnResult(const std::any& result) override;

 protected:
  void Start() override;
  void Update() override;
  void OnStepReported() override;

 private:
  /// Shows `root` with nothing of the last step in it.
  void Clear();
  void ShowTalk();
  Routine ShowTalkLater();
  void PlaceHighlight();
  void FitRing();
  void OnToucherClick();

  Ref<SceneObject> root_;
  Ref<SceneObject> goGuideSpecial_;
  Ref<SceneObject> specialShowParent_;
  Ref<SceneObject> goTalkBk_;
  Ref<SceneObject> goTalkContent_;
  Ref<LocalizationText> textTalk_;
  Ref<SceneObject> goDelayBlock_;
  Ref<SceneObject> goGuideClick_;
  Ref<SceneObject> coloneParent_;
  Ref<SceneObject> toucher_;
  Ref<Button> btnTocher_;
  Ref<SceneObject> quan_;  ///< The ring.
  Ref<SceneObject> finger_;

  Ref<SceneObject> goSpecialShow_;  ///< The talk's picture.
  Ref<SceneObject> goToClick_;      ///< The highlight, a copy of `target_` that takes no touches.
  Ref<Button> target_;
  bool keepsTargetX_ = false;
  int pagesSeen_ = 0;

  DL_COMPONENT(GuidePage, TutorialPage, root_, goGuideSpecial_, specialShowParent_, goTalkBk_,
               goTalkContent_, textTalk_, goDelayBlock_, goGuideClick_, coloneParent_, toucher_,
               btnTocher_, quan_, finger_, onNextStepClick1)
};

}  // namespace dl
