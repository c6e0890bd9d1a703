/// The lobby's profile tab: the two levels, the wins and the latest battles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/task.h"
#include "lobby/tab_unit.h"

namespace dl {

class Button;
class Image;
class Text;
class UILoopList;
struct BattleResultMsg;

class RoleInfoUnit : public TabUnit {
 public:
  /// Asks the server at most once in `roleRefreshTime`, unless a battle has ended since.
  void RefreshUnit() override;
  /// Loads the battles, the player's figures and the items, and celebrates a new level.
  Task<> toGetRecord();
  /// Shows the player's data as it is stored.
  void RefreshInfo();

 protected:
  void Awake() override;

 private:
  void ShowResults(const std::vector<BattleResultMsg>& records);

  void onLvClick();
  void onCouponLvClick();
  void onSettingClick();
  void BtnDetailClick();

  Ref<Text> textLv_;
  Ref<Text> textCouponLv_;
  Ref<Image> imgLvProc_;
  Ref<Image> imgCouponLvProc_;
  Ref<Button> btnLv_;
  Ref<Button> btnCouponLv_;
  Ref<Button> btnSetting_;
  Ref<UILoopList> recordList_;
  Ref<Text> winsText_;
  Ref<Text> winStreakText_;
  /// The strip of wins and losses, newest first.
  std::vector<Ref<SceneObject>> scoreList_;
  std::vector<Ref<Text>> scoreTextList_;

  /// Both in milliseconds. A refresh counts from its start, so one that fails counts too.
  std::int64_t updateRoleTime_ = 0;
  int roleRefreshTime_ = 30'000;

  DL_COMPONENT(RoleInfoUnit, Component, textLv_, textCouponLv_, imgLvProc_, imgCouponLvProc_,
               btnLv_, btnCouponLv_, btnSetting_, recordList_, winsText_, winStreakText_,
               scoreList_, scoreTextList_, BtnDetailClick)
};

}  // namespace dl
