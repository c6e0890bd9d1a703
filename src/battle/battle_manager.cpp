/*
 * Holds one battle's state and takes it through its turns. `InitGame` deals the dice, and
 * `currentRollIndex` then walks through them: a roll moves it on, `PlaceDie` uses the die it
 * points to, and `LandPiece` scores with that same die. A piece must therefore land before the
 * next roll, which `EndMove` allows again.
 */
#include "battle/battle_manager.h"

#include <cmath>

#include "foundation/argument_exceptions.h"
#include "shell/player/game_info.h"

namespace dl {

using BattleRules::Landing;

void BattleManager::InitGame(const BattleStartResult& result) {
  BattleID = result.id;
  BattleType = result.bt;
  currentLv = GameInfo::Stuff().Role().lv;

  rollList = result.dice;
  currentRollIndex = -1;
  saveBattleList.clear();

  currentState = TurnState::MayRoll;
  IsRollAniming = false;
  IsPlayPieceAnim = false;

  HP = BattleRules::Lives();
  GameScore = 0;
  for (int way = 1; way <= BattleRules::kWays; ++way) wayFinish[way] = wayUseDice[way] = 0;
  clearPlaneNum = 0;
  LastFinishIndex = -1;

  IsBattleEnd = false;
  UseTime = 0;
  resultMsg.reset();
}

void BattleManager::PlayerRollDiceRequest() {
  // Without a receiver the index stays put, so no die is lost.
  if (IsRollEnd() || !delegateRollResponse) return;
  ++currentRollIndex;
  delegateRollResponse(CurrentRollPoint());
}

bool BattleManager::MayChooseWay() const {
  return !IsBattleEnd && currentState == TurnState::AwaitsWay && !IsRollAniming;
}

int BattleManager::PlaceDie(int way, int cell) {
  const int target = BattleRules::TargetCell(cell, CurrentRollPoint());
  currentState = TurnState::Moving;
  IsPlayPieceAnim = true;
  // The ways are kept in the order of the dice, one for each die placed.
  saveBattleList.push_back(way);
  return target;
}

std::vector<int> BattleManager::LandPiece(int way, int cell) {
  // Counted before the landing is looked at, since the last die belongs to the number that
  // `FinishRows` is given.
  ++wayUseDice.at(way);
  const Landing landing = BattleRules::LandingOn(cell);
  if (landing == Landing::OnLane) return {};

  ++clearPlaneNum;
  if (landing == Landing::Finish) {
    ++wayFinish.at(way);
    return FinishCalGameScore(way, false);
  }
  --HP;
  // Called for the points and for clearing the way's dice count. Its list is empty for a bust, so
  // the pop-up is given here.
  FinishCalGameScore(way, true);
  return {BattleRules::kBustPop};
}

void BattleManager::EndMove() {
  currentState = TurnState::MayRoll;
  IsPlayPieceAnim = false;
}

std::vector<int> BattleManager::FinishCalGameScore(int way, bool isOver) {
  // Reads the count and clears it in one go, for a bust as well, so that the way's next piece
  // starts from zero.
  const int diceOnLane = std::exchange(wayUseDice.at(way), 0);
  if (isOver) {
    GameScore += BattleRules::Points(BattleRules::kBustRow);
    return {};
  }
  // After a finish on roll 4, a finish on roll 5 is a combo and one on roll 6 is not. A bust
  // leaves `LastFinishIndex` as it was.
  const bool isCombo = LastFinishIndex + 1 == currentRollIndex;
  const std::vector<int> rows = BattleRules::FinishRows(CurrentRollPoint(), diceOnLane, isCombo);
  for (const int row : rows) GameScore += BattleRules::Points(row);
  LastFinishIndex = currentRollIndex;
  return BattleRules::PopUpsOf(rows);
}

int BattleManager::CurrentRollPoint() const {
  if (currentRollIndex < 0 || currentRollIndex >= RollDiceLength()) {
    throw ArgumentOutOfRangeException("No die has been rolled");
  }
  return rollList[currentRollIndex];
}

int BattleManager::TimeScore() const {
  if (HP <= 0) return 0;
  // Rounded down after multiplying, so parts of a second count: at 3 points a second, 10.5 seconds
  // give 31.
  return static_cast<int>(std::floor(UseTime * static_cast<float>(BattleRules::TimeBonus())));
}

}  // namespace dl
