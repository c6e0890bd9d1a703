/// How a duel stands: won, lost or waiting for the opponent. Its parameter is a `BattleResultMsg`,
/// fresh from the submission or out of the history. Without one it keeps what it shows.
#pragma once

#include <string>

#include "battle/battle_records.h"
#include "battle/duel_result.h"
#include "ui/page.h"

namespace dl {

class Image;
class Text;
class UIFxSimple;

class BattleResultPage : public Page {
 public:
  void OnNavigatedTo() override;
  bool OnGlobleBack() override;

  /// Another battle of the same mode.
  void BtnNext();
  /// To the lobby, or back to the list that the record came from.
  void BtnMainPage();

 private:
  void ShowVerdict(DuelResult result);
  void ShowRewards(DuelResult result);
  void ShowSelf();
  Task<> ShowEnemy();
  /// The free coins and the new level, which only a fresh result brings.
  void OpenFollowUps();
  /// Taps that were meant for the board or the score, which had their buttons in the same place,
  /// must not start another paid battle before the verdict has been seen: the next battle's button
  /// fades in, and takes touches once it is there.
  void HoldTaps();

  Ref<SceneObject> WinMedal_;
  Ref<SceneObject> LostMedal_;
  Ref<SceneObject> UnFinishMedal_;
  Ref<UIFxSimple> confetti_;
  Ref<SceneObject> Reward1Root_;
  Ref<Image> Reward1Image_;
  Ref<Text> Reward1Text_;
  Ref<SceneObject> Reward2Root_;
  Ref<Image> Reward2Image_;
  Ref<Text> Reward2Text_;
  Ref<Image> RewardLineImage_;
  Ref<Text> RewardInfoText_;
  Ref<Image> SelfHead_;
  Ref<Text> SelfName_;
  Ref<Text> SelfScore_;
  Ref<Text> SelfTime_;
  Ref<Image> SelfNation_;
  Ref<SceneObject> enemyRoot_;
  Ref<Image> enemyHead_;
  Ref<Text> enemyName_;
  Ref<Text> enemyScore_;
  Ref<Text> enemyTime_;
  Ref<Image> EnemyNation_;
  Ref<Text> DateText_;
  Ref<Text> BattleID_;
  Ref<Text> textLeave_;
  Ref<SceneObject> bottomPanel_;

  std::string enemyRoleUID_;  ///< Empty while the duel is pending.
  BattleResultMsg battleData_;

  DL_COMPONENT(BattleResultPage, Page, WinMedal_, LostMedal_, UnFinishMedal_, confetti_,
               Reward1Root_, Reward1Image_, Reward1Text_, Reward2Root_, Reward2Image_, Reward2Text_,
               RewardLineImage_, RewardInfoText_, SelfHead_, SelfName_, SelfScore_, SelfTime_,
               SelfNation_, enemyRoot_, enemyHead_, enemyName_, enemyScore_, enemyTime_,
               EnemyNation_, DateText_, BattleID_, textLeave_, bottomPanel_, BtnNext, BtnMainPage)
};

}  // namespace dl
