/// The search for an opponent. The server has chosen already, so the page only builds suspense: it
/// counts down, shows the opponent if there is one, and opens the board.
///
/// Its parameter is the opponent's `RoleData`, or none. All its waits are routines, which end when
/// the page is hidden: a closed search opens no board, and an early start opens it once.
#pragma once

#include <optional>

#include "shell/player/role_data.h"
#include "ui/page.h"

namespace dl {

class Image;
class Text;

class BattleSearchPage : public Page {
 public:
  void OnNavigatedTo() override;

  void BtnBeginBattle();
  /// The battle stays on the server, paid for and unplayed.
  void BtnClose();

 private:
  void ShowMode();
  void RefreshTime();
  void StopCountdown();
  Routine RevealEnemy();
  void BeginBattle();

  Ref<SceneObject> SelfRoot_;
  Ref<Image> SelfHead_;
  Ref<Text> selfName_;
  Ref<Image> selfNation_;
  Ref<SceneObject> enemyRoot_;
  Ref<Image> enemyHead_;
  Ref<Text> enemyName_;
  Ref<Image> enemyNation_;
  Ref<Text> textMode_;
  Ref<Text> CoinValue_;
  Ref<Text> ChangeValue_;
  Ref<SceneObject> TimeRoot_;
  Ref<Text> timeText_;

  std::optional<RoleData> enemyData_;
  int waitTimeValue_ = 10;  ///< The seconds after which the battle begins without an opponent.
  int ShowEnemyTime_ = -1;  ///< The second at which the opponent is found.
  int currentTime_ = 0;

  DL_COMPONENT(BattleSearchPage, Page, SelfRoot_, SelfHead_, selfName_, selfNation_, enemyRoot_,
               enemyHead_, enemyName_, enemyNation_, textMode_, CoinValue_, ChangeValue_, TimeRoot_,
               timeText_, waitTimeValue_, BtnBeginBattle, BtnClose)
};

}  // namespace dl
