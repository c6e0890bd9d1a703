/// The state of the battle that was started last, and the steps of a turn. The board takes each
/// step when its animation gets there; the score and result pages read the state afterwards.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_records.h"
#include "battle/battle_rules.h"
#include "foundation/singleton.h"

namespace dl {

enum class TurnState { MayRoll = 0, AwaitsWay = 1, Moving = 2 };

class BattleManager : public Singleton<BattleManager> {
 public:
  /// Replaces the state with that of a new battle.
  void InitGame(const BattleStartResult& result);

  // A turn, in order.

  bool MayRoll() const { return !IsBattleEnd && currentState == TurnState::MayRoll; }
  /// Hands the next die to `delegateRollResponse`, if there are both.
  void PlayerRollDiceRequest();
  bool MayChooseWay() const;
  /// Spends the die on the way whose piece stands on `cell`, and gives the piece's new cell.
  int PlaceDie(int way, int cell);
  /// Scores the piece that has come to rest on `cell`. Gives its pop-ups if it leaves the board.
  std::vector<int> LandPiece(int way, int cell);
  /// The piece is at rest or gone, and the next die may be rolled.
  void EndMove();

  /// Scores a piece that leaves the way by a finish, or by a bust when `isOver`. Gives the pop-ups
  /// of a finish.
  std::vector<int> FinishCalGameScore(int way, bool isOver);

  /// The die rolled last. Fails before the first roll.
  int CurrentRollPoint() const;
  int RollDiceLength() const { return static_cast<int>(rollList.size()); }
  /// Whether every die has been rolled.
  bool IsRollEnd() const { return currentRollIndex + 1 >= RollDiceLength(); }
  /// The bonus for the time left, which a player without lives does not get.
  int TimeScore() const;
  int BattleFinsihScore() const { return GameScore + TimeScore(); }

  std::string BattleID;
  int BattleType = 0;  ///< Key of the mode in "battleTypes".
  int currentLv = 1;   ///< The player's level as last seen, to tell when it has risen.

  std::vector<int> rollList;        ///< The dice, as dealt.
  int currentRollIndex = 0;         ///< Of the die rolled last; -1 before the first.
  std::vector<int> saveBattleList;  ///< The way chosen for each die.
  std::function<void(int)> delegateRollResponse;

  TurnState currentState = TurnState::MayRoll;
  bool IsRollAniming = false;    ///< The die is still tumbling.
  bool IsPlayPieceAnim = false;  ///< A piece is walking or flying.

  int HP = 3;
  int GameScore = 0;
  OrderedMap<int, int> wayFinish;   ///< The pieces finished on each way.
  OrderedMap<int, int> wayUseDice;  ///< The dice spent on each way's present piece.
  int clearPlaneNum = 0;            ///< The pieces that have left the board, busts included.
  int LastFinishIndex = 0;          ///< The roll of the latest finish; -1 before the first.

  bool IsBattleEnd = false;
  float UseTime = 0;  ///< The seconds that were left, once the submission is answered.
  std::optional<BattleResultMsg> resultMsg;
};

}  // namespace dl
