/// The rules of the game, apart from any one battle.
///
/// Each die moves the piece of one lane (a "way"). A piece that lands on the last cell finishes,
/// and one that is carried past it busts and costs a life.
#pragma once

#include <vector>

namespace dl::BattleRules {

/// Ways are numbered from 1, and cells from 0.
inline constexpr int kWays = 4;
inline constexpr int kFinishCell = 6;
/// A new piece stands one step before the first cell, although it is drawn on it.
inline constexpr int kNewPiece = -1;
/// The die that finishes any piece at once.
inline constexpr int kLuckDie = 0;

/// The rows of "flyPoints". They are also the kinds of pop-up, except that a bust shows `kBustPop`.
inline constexpr int kFinishRow = 1;  ///< With five dice or fewer.
inline constexpr int kLuckRow = 2;
inline constexpr int kBustRow = 3;
inline constexpr int kSixDiceRow = 4;
inline constexpr int kSevenDiceRow = 5;
inline constexpr int kComboRow = 6;  ///< A finish on the roll after a finish.
inline constexpr int kBustPop = -1;

enum class Landing { OnLane, Finish, Bust };

/// The cell to which the die takes a piece. It may lie past the finish.
int TargetCell(int cell, int die);
Landing LandingOn(int cell);

/// The rows that a finish earns, in the order of their pop-ups. `diceOnLane` counts the last die.
std::vector<int> FinishRows(int lastDie, int diceOnLane, bool isCombo);
/// A plain finish has no pop-up of its own beside that of the luck die, which shows their sum.
std::vector<int> PopUpsOf(std::vector<int> rows);

// The numbers of the tables. Each fails when its table lacks it or holds something else.

int Points(int row);
/// The points that a pop-up of that kind shows.
int PopUpPoints(int type);
int Lives();
/// The length of the clock, in seconds.
int TimePerGame();
/// Points for each second left.
int TimeBonus();
/// The number of pieces that fills the score page's marks.
int MaxFinish();
/// For how many seconds after its start a battle can still be played.
int BattleMaxTime();

}  // namespace dl::BattleRules
