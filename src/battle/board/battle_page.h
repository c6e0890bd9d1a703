/// The page on which a battle is played. It shows each turn, and takes the steps of `BattleManager`
/// as its animations reach them.
///
/// battle_page.cpp has the board, battle_page_turn.cpp a turn from the roll to the last pop-up, and
/// battle_page_clock.cpp the comings and goings: the clock, the pause and the submission.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "battle/board/battle_score_pop_num.h"
#include "battle/board/piece_unit.h"
#include "ui/effects/ui_fx_simple.h"
#include "ui/page.h"
#include "ui/scoped_block.h"

namespace dl {

class BattlePage : public Page {
 public:
  /// The page's parameters: start the battle that `BattleManager` holds, resume it, forfeit it.
  static constexpr char kBeginGame[] = "BeginGame";
  static constexpr char kBackGame[] = "backGame";
  static constexpr char kGameEnd[] = "GameEnd";

  void OnNavigatedTo() override;
  void OnNavigatedFrom() override;
  void OnInactive() override;
  void OnPop() override { StopPlay(); }
  /// Pauses.
  bool OnGlobleBack() override;

  /// Clears the board and starts the clock. The battle's state is left as it is.
  void BeginGame();
  /// Offers or withdraws the roll. Offering it when no die is left ends the battle.
  void CanClickRoll(bool click);
  void RefreshWayScore();
  /// Ends the battle when no life is left.
  void RefreshHP();
  void PlayFlyScore(int /*way*/, int /*scoretype*/) {}

  void RollRequest();
  void RollResponse(int point);
  void ChooseWay(int way);

  /// One tick of the clock.
  void RefreshTime();
  void BtnPause();
  /// Ends the battle and submits it. After a refusal it may be called again.
  Task<> GameEnd();

 protected:
  void Awake() override;

 private:
  // The board.

  const PieceUnit::Cells& CellsOf(int way) const;
  /// Lights the lanes and wakes the pieces, or puts them to rest.
  void OfferWays(bool offer);
  void RefreshScore();
  PieceUnit& CreatePieceUnit(int way);
  void RetirePiece(int way);
  void ShowPopUp(int way, int type);
  /// Drops whatever is left of the turn, so that none of it reaches another page or battle.
  void StopPlay();

  // A turn.

  void RollFinsih();
  void OnPieceRested(int way);
  void FlyOut(int way, const std::vector<int>& popUps);
  void FinishTurn();

  // The clock and the end.

  void StartClock();
  void StopClock();
  void Resume();
  Task<> AbandonOldBattle();
  /// For the conditions that end a battle by themselves: only the first one submits it.
  void EndOnce();
  void BtnSubmitAgain();
  void BtnLobby();

  Ref<Text> timeText;
  Ref<Text> finsihStar;  ///< The score.
  std::vector<Ref<Image>> hpList;

  PieceUnit::Cells cell1List;
  PieceUnit::Cells cell2List;
  PieceUnit::Cells cell3List;
  PieceUnit::Cells cell4List;
  std::vector<Ref<SceneObject>> cellTitle;  ///< Where finished pieces fly and pop-ups show.
  std::vector<Ref<UIFxSimple>> cellEndFx;
  std::vector<Ref<Text>> wayScoreList;
  std::vector<Ref<Image>> wayLightList;
  Ref<Animation> bustAnim;

  Ref<SceneObject> pieceRoot;
  Ref<PieceUnit> pieceUnitTemplate;
  std::map<int, Ref<PieceUnit>> pieceDic;  ///< By way, for the ways that have a piece.
  std::vector<Ref<PieceUnit>> savePieceList;

  Ref<SceneObject> scorePopNumRoot;
  Ref<BattleScorePopNum> scorePopTemplate;
  std::vector<Ref<BattleScorePopNum>> scorePopList;

  Ref<UIFxSimple> dicFx;
  Ref<Image> DicImage;
  Ref<Animation> dicCanClickAnim;
  Ref<Image> dicArrow1;
  Ref<Image> dicArrow2;
  Ref<Image> luckImage;
  Ref<Text> diceLeftText;
  Ref<SceneObject> chooseHint;
  Ref<SceneObject> refusedPanel;  ///< The ways on from a submission that has failed.

  Color timeColor;
  Color lastSecondsColor;

  int saveScore = 0;    ///< The score that is shown, or being counted up to.
  int currentDic = -1;  ///< The face that is shown.
  Tween mScoreSequence;

  /// The turn's waits are tweens and not routines, so that they run out even under another page.
  Tween turnSequence_;
  Tween luckSequence_;
  /// Held while the die tumbles, and from the choice of a way to the end of the turn.
  std::optional<ScopedBlock> turnBlock_;

  int waitTimeValue = 180;     ///< The length of the clock, in seconds.
  int currentTime = 0;         ///< The ticks so far.
  std::int64_t beginTime = 0;  ///< The server's timestamp of the start.

  DL_COMPONENT(BattlePage, Page, timeText, finsihStar, hpList, cell1List, cell2List, cell3List,
               cell4List, cellTitle, cellEndFx, wayScoreList, wayLightList, bustAnim, pieceRoot,
               pieceUnitTemplate, scorePopNumRoot, scorePopTemplate, dicFx, DicImage,
               dicCanClickAnim, dicArrow1, dicArrow2, luckImage, diceLeftText, chooseHint,
               refusedPanel, timeColor, lastSecondsColor, RollRequest, ChooseWay, BtnPause,
               BtnSubmitAgain, BtnLobby)
};

}  // namespace dl
