/// One battle in a list, the template "Unit/BattleRecordUnit". A tap opens its result.
#pragma once

#include <string>

#include "battle/battle_records.h"
#include "engine/task.h"
#include "ui/list/ui_loop_item.h"

namespace dl {

class Image;
class LocalizationText;
class Text;

/// For the rows of `LoadBattleHistory`, each of which has the player's own side.
class BattleRecordUnit : public UILoopItemOf<BattleResultMsg> {
 public:
  void BtnClick();
  /// Shows that opponent's name, unless the cell has gone on to another row when it comes.
  Task<> LoadUserInfo(std::string uid);

 protected:
  void Show(const BattleResultMsg& battleData) override;

 private:
  Ref<Image> headIcon_;
  Ref<LocalizationText> textStatus_;
  Ref<Text> textEnemy_;
  Ref<Text> textTime_;
  Ref<SceneObject> RewardRoot_;
  Ref<Image> imgWinReward_;
  Ref<Text> textWinRewardNum_;
  Ref<Image> imgChange_;
  Ref<Text> textChangeNum_;
  Ref<SceneObject> WinBKG_;  ///< Also behind a duel that is still open.
  Ref<SceneObject> LoseBKG_;

  DL_COMPONENT(BattleRecordUnit, UILoopItem, headIcon_, textStatus_, textEnemy_, textTime_,
               RewardRoot_, imgWinReward_, textWinRewardNum_, imgChange_, textChangeNum_, WinBKG_,
               LoseBKG_, BtnClick)
};

}  // namespace dl
