/// The coupon booster: the level that the player's coupons reach, and the ladder of all levels.
#pragma once

#include <vector>

#include "lobby/profile/progress_page.h"

namespace dl {

class CouponLevelPage : public ProgressPage {
 public:
  void OnNavigatedTo() override;

 private:
  /// Writes "2X" on a badge, and gives its images the colour that the level has on the ladder.
  void ShowBadge(int level, Text& label, const std::vector<Ref<Image>>& images) const;

  Ref<Text> textCurLv_;
  Ref<Text> textExpirationInfo_;
  Ref<SceneObject> currentMaxLvNode_;
  Ref<Text> textNewLv_;
  std::vector<Ref<Image>> curLvBk_;
  Ref<SceneObject> currentNextLvNode_;
  Ref<Text> textNextNewLv_;
  std::vector<Ref<Image>> nextLvBk_;
  Ref<Image> imgNextNewLvProc_;
  Ref<Text> textNextNewLvTips_;
  Ref<SceneObject> topLvHint_;
  /// The ladder: one of each for every row of "viplevel".
  std::vector<Ref<Text>> textLvCoupons_;
  std::vector<Ref<Image>> imgLvBk_;

  DL_COMPONENT(CouponLevelPage, ProgressPage, textCurLv_, textExpirationInfo_, currentMaxLvNode_,
               textNewLv_, curLvBk_, currentNextLvNode_, textNextNewLv_, nextLvBk_,
               imgNextNewLvProc_, textNextNewLvTips_, topLvHint_, textLvCoupons_, imgLvBk_)
};

}  // namespace dl
