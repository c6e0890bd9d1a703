/*
 * Shows the current level and, if there is a next one, the progress, the reward and the games
 * still missing. One optional result from Progression chooses between that view and the hint for
 * the top level. The totals at the bottom cover the level rewards as a whole and do not depend on
 * the player.
 */
#include "lobby/profile/role_level_page.h"

#include "data/localization/localization.h"
#include "data/tables/static_data.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "lobby/profile/progression.h"
#include "shell/player/game_info.h"
#include "ui/audio/audio_manager.h"
#include "ui/page_names.h"
#include "ui/tab_state.h"
#include "ui/ui_engine.h"

namespace dl {

void RoleLevelPage::OnCreate() {
  ProgressPage::OnCreate();
  btnPlayAtOnce_->onClick.Add(*this, &RoleLevelPage::onPlayAtOnceClick);
}

void RoleLevelPage::OnNavigatedTo() {
  const RoleData& role = GameInfo::Stuff().Role();
  textCurLv_->SetNumber(role.lv);

  // Empty at the top level, which is why the row after the current one is read only when it has a
  // value: level 7 shows the reward of row 8.
  const auto climb = Progression::ToNextLevel(role.lv, role.exp);
  ArrangeLevels(*currentLvRoot_, *nextLvRoot_, climb.has_value());
  topLvHint_->SetActive(!climb);
  imgNextLvProc_->SetFillAmount(climb ? climb->share : 0);
  if (climb) {
    ShowFirstReward(StaticData::Stuff().LevelTable()[role.lv + 1], *textNextLvAwardImage_,
                    *textNextLvAward_);
    textNextLvTips_->SetText(Localization::Format("AFTER GET{0}GAMES", climb->missing));
  }

  const Progression::RewardTotals totals = Progression::AllLevelRewards();
  textTotalGold_->SetNumber(totals.gold);
  textTotalCounpon_->SetNumber(totals.coupons);
}

void RoleLevelPage::onPlayAtOnceClick() {
  AudioManager::PlaySe(Sounds::kClose);
  UIEngine::Stuff().ForwardOrBackTo(PageName::kMainPage, BTabState::GAME);
}

}  // namespace dl
