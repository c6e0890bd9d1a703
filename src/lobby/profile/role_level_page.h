/// The player's level, the way to the next one, and what the levels pay.
#pragma once

#include "lobby/profile/progress_page.h"

namespace dl {

class RoleLevelPage : public ProgressPage {
 public:
  void OnCreate() override;
  void OnNavigatedTo() override;

 private:
  void onPlayAtOnceClick();

  Ref<Button> btnPlayAtOnce_;
  Ref<SceneObject> currentLvRoot_;
  Ref<Text> textCurLv_;
  Ref<SceneObject> nextLvRoot_;
  Ref<Image> imgNextLvProc_;
  Ref<Image> textNextLvAwardImage_;
  Ref<Text> textNextLvAward_;
  Ref<Text> textNextLvTips_;
  Ref<SceneObject> topLvHint_;
  Ref<Text> textTotalGold_;
  Ref<Text> textTotalCounpon_;

  DL_COMPONENT(RoleLevelPage, ProgressPage, btnPlayAtOnce_, currentLvRoot_, textCurLv_, nextLvRoot_,
               imgNextLvProc_, textNextLvAwardImage_, textNextLvAward_, textNextLvTips_, topLvHint_,
               textTotalGold_, textTotalCounpon_)
};

}  // namespace dl
