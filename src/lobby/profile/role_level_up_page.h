/// Celebrates a new level with its reward, and shows what the next one pays.
#pragma once

#include "lobby/profile/progress_page.h"

namespace dl {

class RoleLevelUpPage : public ProgressPage {
 public:
  void OnNavigatedTo() override;

 private:
  Ref<Button> btnPlayOnce_;
  Ref<Image> imgLvProc_;
  Ref<Text> textLV_;
  Ref<Image> rewardImage_;
  Ref<Text> rewardNum_;
  Ref<SceneObject> rewardNextObj_;
  Ref<Image> rewardNextImage_;
  Ref<Text> rewardNextNum_;
  Ref<Text> textNextLvTips_;

  DL_COMPONENT(RoleLevelUpPage, ProgressPage, btnPlayOnce_, imgLvProc_, textLV_, rewardImage_,
               rewardNum_, rewardNextObj_, rewardNextImage_, rewardNextNum_, textNextLvTips_)
};

}  // namespace dl
