/*
 * Shows the stored level with its reward, and previews the next level if the table has one.
 */
#include "lobby/profile/role_level_up_page.h"

#include "data/localization/localization.h"
#include "data/tables/static_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "shell/player/game_info.h"

namespace dl {

void RoleLevelUpPage::OnNavigatedTo() {
  const int level = GameInfo::Stuff().Role().lv;
  imgLvProc_->SetFillAmount(0);
  textLV_->SetNumber(level);

  const auto& levels = StaticData::Stuff().LevelTable();
  const LevelRow& reached = levels[level];
  ShowFirstReward(reached, *rewardImage_, *rewardNum_);

  // TryGet allows for a level without a successor, where the preview is hidden and the hint
  // cleared.
  const LevelRow* const next = levels.TryGet(level + 1);
  rewardNextObj_->SetActive(next != nullptr);
  if (next) ShowFirstReward(*next, *rewardNextImage_, *rewardNextNum_);
  // The hint tells the distance between the two rows: with 100 and 250 it says 150.
  textNextLvTips_->SetText(
      next ? Localization::Format("KX_NEXT_UNOCK_TIPS", next->exp - reached.exp) : "");
}

}  // namespace dl
